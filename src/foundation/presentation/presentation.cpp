/*
 * Translates a term and has the battle view show it.
 */
#include "foundation/presentation/presentation.h"

#include "engine/language/language.h"

namespace ember {

void ShowTip(std::string_view term) {
    Presentation::Battle().ShowTip(Translate(term));
}

}  // namespace ember
