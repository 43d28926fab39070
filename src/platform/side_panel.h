// The seam for a second picture beside the game's screen: 320x480 palette
// indices that the top level may install and draw (the companion panel), and
// a neutral word on what the game waits for.
//
// Nothing here knows what the picture shows. The platform
//   - keeps the picture and whether it is shown (the option `panel`);
//   - calls the installed redraw function whenever the game starts to wait
//     (for the pointer, a typed line, a key, or at the first pause after
//     input), before that wait's transcript line, so the picture always shows
//     the state the game waits in; a wait itself calls nothing;
//   - passes the keys of the picture (F2..F4, Tab, Page Up, Page Down) to the
//     installed key function instead of the game, and F1 shows or hides it;
//   - gives every back end the picture to show: the screen alone, 640x480, or
//     the screen with the picture at its right, 960x480 (ShownWidth and
//     ShownPictureArgb, or ShownPicture as palette indices).
// The screen kit says before each of its waits what kind of wait it is
// (SetWaitDescriptor); that changes nothing the game does and writes no
// transcript line.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace bn {

// ---------------------------------------------------------------------------
// What the game waits for.

// The form of the answer the game waits for, as the screen kit knows it.
enum class WaitKind : std::uint8_t {
    Unknown,     // nothing said (a screen's own wait for its boxes, a bare typed line)
    Boxes,       // a click in one of the screen's boxes
    Button,      // the single button box; `label` is its caption
    AnyClick,    // a click anywhere
    Choice,      // one of two or three captioned boxes; `label` names them ("YES OR NO")
    Menu,        // a choice menu; `label` is its way back (BACK, EXIT)
    RosterPick,  // a wrestler of the roster grid
    NamePick,    // a name of a three-column list of names
    LinePick,    // a line of a list of twelve or thirteen lines
    VenuePick,   // a venue of the venue list
    NumberPick,  // a number of the number boxes
    TypedText,   // typed text, ended by Enter; `maxLength` letters at most
    TypedName,   // a typed name, ended by Enter; `maxLength` letters at most
    TypedNumber, // a typed whole number, ended by Enter
    TypedYesNo,  // a typed Y or N, ended by Enter
};

struct WaitDescriptor {
    WaitKind kind = WaitKind::Unknown;
    int maxLength = 0;
    std::string label;
};

// The descriptor in force until it is cleared (back to Unknown).
void SetWaitDescriptor(WaitDescriptor descriptor);
void ClearWaitDescriptor();
const WaitDescriptor& CurrentWaitDescriptor();
// Counts the descriptors set so far: a change tells a new wait from a
// repeated reading of the same one.
std::uint64_t WaitDescriptorSerial();

// How the game waits when the picture is redrawn.
enum class InputWait : std::uint8_t {
    Pointer,  // for the pointer (a click)
    Line,     // for a typed line
    Key,      // for one key
    Pause,    // in a pause of the game (no input taken)
};

// ---------------------------------------------------------------------------
// The picture beside the screen.

constexpr int kPanelWidth = 320;
constexpr int kPanelHeight = kScreenHeight;
constexpr int kWidthWithPanel = kScreenWidth + kPanelWidth;

// A picture of palette indices to draw on: pixels[y * width + x].
struct Surface {
    std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};
// A filled rectangle, corners included, cut to the surface.
void SurfaceBar(Surface surface, int x1, int y1, int x2, int y2, int colour);
// Text in the game's 8x8 font enlarged `size` times, its top left corner at
// (x, y); whatever leaves the surface is cut.
void SurfaceText(Surface surface, int x, int y, int size, int colour, std::string_view text);

// The keys of the picture: the window passes them to it and never to the game.
enum class PanelKey : std::uint8_t { F2, F3, F4, Tab, PageUp, PageDown };

struct PanelHooks {
    // Draws the whole picture from the state as it stands (PanelSurface),
    // when the game starts to wait. Called at every wait, shown or not, so
    // the panel can follow the game; it draws only while PanelShown().
    std::function<void(InputWait)> redraw;
    // A key of the picture; true when the picture changed.
    std::function<bool(PanelKey)> key;
};
// Installs the picture (the top level does, once); hooks without a redraw
// function remove it. Without one the game shows its screen alone.
void InstallPanel(PanelHooks hooks);
bool PanelInstalled();
// Installed, and switched on by the option `panel`.
bool PanelShown();
// The picture to draw on (kPanelWidth x kPanelHeight).
Surface PanelSurface();
std::uint8_t PanelPixel(int x, int y);

// Called by the platform where the game starts to wait: redraws the picture
// through the installed hook.
void PanelWaitStarts(InputWait wait);

// F1: shows or hides the picture, redrawing it when it appears, and writes
// the choice into the options file of the run (see options.h). Does nothing
// without an installed picture. Returns whether it is shown now.
bool TogglePanel();
// A key of the picture; true when the picture changed (the back end shows
// it again). Nothing happens while the picture is hidden.
bool PressPanelKey(PanelKey key);
// No picture and no descriptor (part of ResetPlatform).
void ResetPanel();

// ---------------------------------------------------------------------------
// What a back end shows: the screen, and the picture at its right when shown.

// 640, or 960 with the picture.
int ShownWidth();
// Both pictures are in the screen's palette (fb.palette).
// The shown picture as 32-bit 0xAARRGGBB pixels: ShownWidth() x 480, rows
// `pitch` pixels apart.
void ShownPictureArgb(const Framebuffer& fb, std::uint32_t* out, int pitch);
// The shown picture as palette indices, ShownWidth() x 480, in the screen's
// palette (what a screenshot writes).
Picture ShownPicture(const Framebuffer& fb);

}  // namespace bn
