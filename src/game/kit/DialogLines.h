#pragma once
// The dialog protocol's lines: which of the game attributes Dialog and Dialog2 are
// shown, and the texts drawn in screen coordinates centred on the stage.

#include <memory>
#include <string>
#include <vector>

#include "runtime/Value.h"

namespace com::quentyl {
namespace graphics {
class G;
}
namespace models {
class Font;
}
}  // namespace com::quentyl

namespace scripts::kit {

// One line, Dialog, when Dialog2 is exactly "none" and Dialog is not; both when
// Dialog2 is anything else (an unset Dialog2 reads "null"); none when both are "none".
std::vector<std::string> dialogLines(const rt::Value& dialog, const rt::Value& dialog2);
std::vector<std::string> currentDialogLines();
// Writes the two lines the dialog box shows next (Dialog, Dialog2); "none" as the
// second line for a single line.
void setDialog(const std::string& line1, const std::string& line2 = "none");

// The font of dialog text for the drawing scale: font 1150 at scales 1, 1.5, 2 and 3,
// font 39 at scale 4, none at any other.
std::shared_ptr<com::quentyl::models::Font> dialogsTextFont();

// The width of the text in the font, in stage units (0 without a font).
double textWidth(const com::quentyl::models::Font* font, const std::string& text);
// The x at which a text in the font is centred on the stage.
double centredX(const com::quentyl::models::Font* font, const std::string& text);

// Draws the lines centred on the stage in g's font: a single line at singleY, two
// lines at firstY and secondY.
void drawDialogLines(com::quentyl::graphics::G& g, const std::vector<std::string>& lines, double singleY, double firstY,
                     double secondY);

}  // namespace scripts::kit
