#pragma once

#include <string>

namespace ember {

float MaxPickAxes();
/// Such as "12/15".
std::string PickAxeCountText();
/// Offers a full set for a video.
void OfferPickAxes();

}  // namespace ember
