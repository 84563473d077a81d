// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/win32/StarFieldPicture.h"

#include "app/win32/Resources.h"


namespace {
// Only the picture's top-left part the window shows is decoded.
std::optional<RgbImage> DecodeResource(int shownWidth, int shownHeight)
{
    // The resource is looked up in the executable's own module. A missing or unloadable resource
    // gives nullopt, and Paint then draws nothing.
    const HMODULE module = GetModuleHandleA(nullptr);
    const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(CELESTRIX_STARFIELD), RT_RCDATA);
    if (!found)
        return std::nullopt;
    const HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return std::nullopt;
    return DecodeJpeg(static_cast<const unsigned char*>(bytes), SizeofResource(module, found), shownWidth, shownHeight);
}

std::size_t DibStride(int width)
{
    // Each DIB row is padded to a multiple of 4 bytes. For a width of 353: 353 * 3 = 1059, plus 3
    // is 1062, and masking off the low two bits gives 1060.
    return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
}

std::vector<unsigned char> BottomUpBgr(const RgbImage& picture)
{
    const std::size_t stride = DibStride(picture.Width);
    std::vector<unsigned char> rows(stride * static_cast<std::size_t>(picture.Height));
    for (int y = 0; y < picture.Height; ++y) {
        const unsigned char* from = picture.Pixels.data() + static_cast<std::size_t>(y) * picture.Width * 3;
        // A positive biHeight in Paint means a bottom-up DIB, so image row y goes to row
        // Height-1-y. The R and B bytes are swapped into BGR order.
        unsigned char* to = rows.data() + static_cast<std::size_t>(picture.Height - 1 - y) * stride;
        for (int x = 0; x < picture.Width; ++x, from += 3, to += 3) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
    return rows;
}
}

StarFieldPicture::StarFieldPicture(const ControlPlacement& placement)
    : placement_(placement)
{
}

void StarFieldPicture::Decode()
{
    // decoded_ is set before decoding, so a picture that fails to decode is not tried again on
    // every paint.
    decoded_ = true;
    picture_ = DecodeResource(placement_.Width, placement_.Height);
    if (picture_)
        bgrRows_ = BottomUpBgr(*picture_);
}

void StarFieldPicture::Paint(HDC dc, const DisplayScale& scale)
{
    if (!decoded_)
        Decode();
    if (!picture_)
        return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture_->Width;
    info.bmiHeader.biHeight = picture_->Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    const RECT area = scale.Area(placement_);
    // The drawn rectangle uses the picture's own size, scaled, which may differ from the
    // placement. Anything beyond the placement's area is cut off by the clip below.
    const RECT drawn = scale.Area({placement_.Left, placement_.Top, picture_->Width, picture_->Height});
    // SaveDC and RestoreDC undo the clip, the stretch mode and the brush origin, so the caller's
    // DC is left as it was.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    // Plain COLORONCOLOR is used at the standard DPI, and HALFTONE otherwise. HALFTONE requires
    // the brush origin to be set afterwards, which is why SetBrushOrgEx follows.
    SetStretchBltMode(dc, scale.Dpi() == DisplayScale::Standard ? COLORONCOLOR : HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchDIBits(dc, drawn.left, drawn.top, drawn.right - drawn.left, drawn.bottom - drawn.top, 0, 0,
        picture_->Width, picture_->Height, bgrRows_.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    RestoreDC(dc, saved);
}
