#include "engine/render/PngSizeTextureStore.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// The signature, then the IHDR chunk's length and type, then its width and height.
constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kHeaderChunk = "IHDR";
constexpr size_t kHeaderBytes = 24;

uint32_t BigEndian(const std::array<char, kHeaderBytes>& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = at; i < at + 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

/// Width and height from the file's header, or nothing when it is not a PNG.
std::optional<std::pair<int, int>> ReadSize(const std::string& file) {
    std::array<char, kHeaderBytes> bytes{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), bytes.size()) ||
        std::string_view(bytes.data(), kSignature.size()) != kSignature ||
        std::string_view(bytes.data() + 12, kHeaderChunk.size()) != kHeaderChunk) {
        return std::nullopt;
    }
    const uint32_t width = BigEndian(bytes, 16);
    const uint32_t height = BigEndian(bytes, 20);
    // The format allows up to 2^31 - 1, which an int holds.
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) {
        return std::nullopt;
    }
    return std::make_pair(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

const Texture* PngSizeTextureStore::Load(std::string_view path) {
    if (!Has(path)) {
        const std::string file = Resources::Path(path).string();
        const std::optional<std::pair<int, int>> size = ReadSize(file);
        if (!size) {
            Log::Error("PngSizeTextureStore::Load : no PNG header in " + file);
            return nullptr;
        }
        Add(std::string(path), size->first, size->second);
    }
    return HeadlessTextureStore::Load(path);
}

}  // namespace engine
