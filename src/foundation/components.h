/*
 * Declares the registration call, naming ComponentTypes without needing its definition.
 */
#pragma once

namespace ember {

class ComponentTypes;

void AddFoundationComponents(ComponentTypes& types);

}  // namespace ember
