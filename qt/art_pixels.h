#pragma once

#include <QRgb>

#include <span>
#include <string_view>

namespace knuffeloor {

// One picture of art/ as the build packs it (tools/pack_art.cpp): the pixels
// that Qt's decoder gives for the file, as a colour table and, row after row,
// runs of (count, index) byte pairs that never cross the end of a row.
struct PackedArt {
    std::string_view name; // the file's name without its extension: "vraag-16", "pet@2x"
    int width;
    int height;
    std::span<const QRgb> colours; // unpremultiplied ARGB
    std::span<const unsigned char> runs;
};

// Every packed picture, in the order the build lists them.
std::span<const PackedArt> packedArt();

} // namespace knuffeloor
