#pragma once
// Content pictures on the screens, asked for by record id: the record's resource name goes to the
// resource catalogue, and the picture is put on the image when it arrives (a frame later), provided the
// image is still there. Missing content leaves the image as it was. An image without a picture yet waits
// transparent; with `untint` it keeps its colour (a placeholder) until the picture comes and then turns
// white.
#include <functional>

#include "core/Enumerations.h"
#include "platform/Math.h"

namespace Velmora::UI {
class Image;
}

namespace Velmora::ContentPictures {

void ItemIcon(UI::Image& image, int itemId, bool untint = false);
// A battle character's icon (from its images) or a support character's (from its info).
void CharaIcon(UI::Image& image, CommonLibrary::CharaType charaType, int charaId, bool untint = false);
// A battle character's cut-in picture; a support character's picture.
void CharaPicture(UI::Image& image, CommonLibrary::CharaType charaType, int charaId, bool untint = false);
void FieldThumbnail(UI::Image& image, int fieldId, bool untint = false);
void SuppressionEnemy(UI::Image& image, int suppressionEnemyId, bool untint = false);
// `onShown` gets the picture's size in pixels once it is on the image (zero when the picture does not say).
void TitleBg(UI::Image& image, int titleId, bool untint = false, std::function<void(Vec2 pictureSize)> onShown = {});
// An expedition place's view painted into the frame: its thumbnail (the list) or its background (the
// place's screen); onPainted runs after the painting.
void ExpeditionPlaceThumbnail(UI::Image& frame, int placeId);
void ExpeditionPlace(UI::Image& frame, int placeId, std::function<void()> onPainted);

}  // namespace Velmora::ContentPictures
