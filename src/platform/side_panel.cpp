/*
 * Keeps one process-wide panel state (the wait descriptor and its change counter, the installed
 * hooks, the 320-wide picture and the last wait), reached through P(). The platform calls
 * PanelWaitStarts at each wait, F1 goes to TogglePanel and the panel's keys go to PressPanelKey;
 * each forwards to the hooks only when the state allows it. Back ends read the composed frame
 * through ShownPicture or ShownPictureArgb. Each copies every screen row and, while the panel is
 * shown, appends the matching panel row at its right.
 */
#include "platform/side_panel.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "platform/options.h"

namespace bn {

namespace {

struct PanelState {
    WaitDescriptor descriptor;
    // Raised on every set, clears included, so two equal descriptors in a row still read as two
    // separate waits.
    std::uint64_t descriptorSerial = 0;
    PanelHooks hooks;
    std::array<std::uint8_t, static_cast<std::size_t>(kPanelWidth) * kPanelHeight> pixels{};
    // Remembered so TogglePanel can redraw for the wait in progress when the panel appears; it
    // stays Pointer until the first wait.
    InputWait lastWait = InputWait::Pointer;
};

// A function-local static, built on first use; ResetPanel overwrites it in place instead of
// replacing it.
PanelState& P() {
    static PanelState state;
    return state;
}

}  // namespace

void SetWaitDescriptor(WaitDescriptor descriptor) {
    P().descriptor = std::move(descriptor);
    ++P().descriptorSerial;
}

// Clearing goes through the setter, so it also raises the serial.
void ClearWaitDescriptor() { SetWaitDescriptor({}); }

const WaitDescriptor& CurrentWaitDescriptor() { return P().descriptor; }

std::uint64_t WaitDescriptorSerial() { return P().descriptorSerial; }

void InstallPanel(PanelHooks hooks) {
    // Hooks without a redraw function are dropped whole, so a lone key hook never stays installed.
    // PanelInstalled tests redraw only. The picture is blanked at each install.
    P().hooks = hooks.redraw ? std::move(hooks) : PanelHooks{};
    P().pixels.fill(0);
}

bool PanelInstalled() { return static_cast<bool>(P().hooks.redraw); }

bool PanelShown() { return PanelInstalled() && CurrentOptions().panel; }

Surface PanelSurface() { return Surface{P().pixels.data(), kPanelWidth, kPanelHeight}; }

std::uint8_t PanelPixel(int x, int y) {
    // Coordinates outside the picture read as index 0 rather than indexing past the array.
    if (x < 0 || y < 0 || x >= kPanelWidth || y >= kPanelHeight) return 0;
    return P().pixels[static_cast<std::size_t>(y) * kPanelWidth + static_cast<std::size_t>(x)];
}

void PanelWaitStarts(InputWait wait) {
    P().lastWait = wait;
    // Called whether the panel is shown or not; lastWait is stored first so a later F1 redraws
    // this same wait.
    if (P().hooks.redraw) P().hooks.redraw(wait);
}

bool TogglePanel() {
    if (!PanelInstalled()) return false;
    Options options = CurrentOptions();
    options.panel = !options.panel;
    SetOptions(options);
    // Redraws only when the panel appears; hiding it leaves the picture untouched.
    if (options.panel) P().hooks.redraw(P().lastWait);
    SaveOption("panel", options.panel ? "on" : "off", std::cerr);
    return options.panel;
}

bool PressPanelKey(PanelKey key) {
    // An installed panel may still have no key function, and then the key is refused.
    if (!PanelShown() || !P().hooks.key) return false;
    return P().hooks.key(key);
}

void ResetPanel() { P() = PanelState{}; }

int ShownWidth() { return PanelShown() ? kWidthWithPanel : kScreenWidth; }

Picture ShownPicture(const Framebuffer& fb) {
    Picture picture;
    picture.width = ShownWidth();
    picture.height = kScreenHeight;
    picture.palette = fb.palette;
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * kScreenHeight);
    // True exactly when ShownWidth found the panel shown, so the buffer size and the copying
    // agree.
    const bool shown = picture.width > kScreenWidth;
    auto out = picture.pixels.begin();
    for (int y = 0; y < kScreenHeight; ++y) {
        const auto row = fb.pixels.begin() + static_cast<std::ptrdiff_t>(y) * kScreenWidth;
        // Masking to the low four bits keeps every index within the 16-entry palette, e.g. 0x1A
        // becomes 10.
        out = std::transform(row, row + kScreenWidth, out, [](std::uint8_t i) { return std::uint8_t(i & 15); });
        if (!shown) continue;
        const auto side = P().pixels.begin() + static_cast<std::ptrdiff_t>(y) * kPanelWidth;
        out = std::transform(side, side + kPanelWidth, out, [](std::uint8_t i) { return std::uint8_t(i & 15); });
    }
    return picture;
}

// out must hold kScreenHeight rows spaced `pitch` pixels (not bytes) apart, each at least
// ShownWidth() wide.
void ShownPictureArgb(const Framebuffer& fb, std::uint32_t* out, int pitch) {
    std::uint32_t colours[16];
    // The 16 colours are converted once here, not once per pixel.
    for (std::size_t i = 0; i < 16; ++i) colours[i] = PaletteArgb(fb.palette[i]);
    const bool shown = PanelShown();
    for (int y = 0; y < kScreenHeight; ++y) {
        std::uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * pitch;
        const std::uint8_t* src = &fb.pixels[static_cast<std::size_t>(y) * kScreenWidth];
        for (int x = 0; x < kScreenWidth; ++x) row[x] = colours[src[x] & 15];
        if (!shown) continue;
        const std::uint8_t* side = &P().pixels[static_cast<std::size_t>(y) * kPanelWidth];
        for (int x = 0; x < kPanelWidth; ++x) row[kScreenWidth + x] = colours[side[x] & 15];
    }
}

}  // namespace bn
