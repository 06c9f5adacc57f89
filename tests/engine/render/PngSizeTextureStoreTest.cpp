/*
 * Checks a texture store that learns a picture's width and height from the start of its PNG file
 * and does not decode the pixels. Each test writes small files into a temporary folder, which the
 * fixture makes the asset folder for as long as the test runs, and then loads them by name. Good
 * headers must give one lasting texture per name. Bad or absent files must give a null pointer and
 * a logged error.
 */
#include "engine/render/PngSizeTextureStore.h"

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {

/// The first 24 bytes of a PNG of that size: signature, IHDR length and type, width, height.
std::string PngHeader(uint32_t width, uint32_t height) {
    // The length is given because the text contains zero bytes; without it the string would end at
    // the first of them.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t value : {width, height}) {
        // Shifts by 24, 16, 8 and 0 put the most significant byte first. 70000 is 0x00011170 and
        // is written as 00 01 11 70.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<char>(value >> shift & 0xff));
        }
    }
    return bytes;
}

class PngSizeTextureStoreTest : public ::testing::Test {
  protected:
    // The asset folder is global to the program, so the destructor clears it again and later tests
    // do not inherit a path to a temporary folder.
    PngSizeTextureStoreTest() { engine::Resources::SetAssetDir(folder.Path()); }
    ~PngSizeTextureStoreTest() override { engine::Resources::SetAssetDir({}); }

    TempFolder folder;
    engine::PngSizeTextureStore store;
};

TEST_F(PngSizeTextureStoreTest, ReadsTheSizeFromTheHeaderOnceAndKeepsTheTexture) {
    // Sizes above 16 bits show that all four bytes of each are read, most significant first.
    folder.Write("cards.png", PngHeader(70000, 112) + "pixels are never read");
    const engine::Texture* texture = store.Load("cards.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 70000);
    EXPECT_EQ(texture->height, 112);

    // The new contents have no PNG header. Getting the same pointer back shows that the second
    // load did not read the file again.
    folder.Write("cards.png", "replaced by something else");
    EXPECT_EQ(store.Load("cards.png"), texture);
}

TEST_F(PngSizeTextureStoreTest, RefusesFilesThatAreNotPngWithAnError) {
    // Apart from the plain text, these begin like real headers: one is cut to 20 of 24 bytes and
    // so lacks the height, one has no width, and one has a width of 2^31, one more than a signed
    // 32-bit number can hold.
    const struct {
        const char* name;
        std::string contents;
    } cases[] = {
        {"text.png", "not an image at all, but long enough"},
        {"short.png", PngHeader(4, 4).substr(0, 20)},
        {"zero.png", PngHeader(0, 8)},
        {"huge.png", PngHeader(0x80000000u, 8)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        folder.Write(test.name, test.contents);
        // Made anew for each case, so a message from an earlier file cannot satisfy this check.
        engine::LogCapture log;
        EXPECT_EQ(store.Load(test.name), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no PNG header"));
    }
    engine::LogCapture log;
    EXPECT_EQ(store.Load("missing.png"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "missing.png"));
}

}  // namespace
