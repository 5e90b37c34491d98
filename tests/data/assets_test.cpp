// Checks on the shipped pictures and sounds: each is present where the
// programs look for it and is a real GIF or WAV file, not a stand-in.
#include "general_data_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>

using namespace zuv::data_core_test;

namespace {

std::vector<unsigned char> readAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t little(const std::vector<unsigned char>& bytes, size_t at, int width)
{
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | bytes.at(at + i);
    return value;
}

// A GIF89a with a picture: header, a logical screen of the given size, an
// image descriptor after the colour table, and the trailer.
void expectGif(const std::string& name, uint32_t width = 0, uint32_t height = 0)
{
    SCOPED_TRACE(name);
    const auto bytes = readAll(stagedFile(name));
    ASSERT_GT(bytes.size(), 32u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
    const uint32_t w = little(bytes, 6, 2), h = little(bytes, 8, 2);
    EXPECT_GT(w, 0u);
    EXPECT_GT(h, 0u);
    if (width) {
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
    }
    const unsigned packed = bytes[10];
    ASSERT_TRUE(packed & 0x80) << "a global colour table";
    const size_t descriptor = 13 + 3 * (size_t{2} << (packed & 7));
    ASSERT_LT(descriptor, bytes.size());
    EXPECT_EQ(bytes[descriptor], ',');
    EXPECT_EQ(little(bytes, descriptor + 5, 2), w);
    EXPECT_EQ(little(bytes, descriptor + 7, 2), h);
    EXPECT_EQ(bytes.back(), ';');
}

// A PCM WAV of at least a tenth and at most three seconds.
void expectWav(const std::string& name)
{
    SCOPED_TRACE(name);
    const auto bytes = readAll(stagedFile(name));
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(little(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(little(bytes, 20, 2), 1u) << "PCM";
    const uint32_t byteRate = little(bytes, 28, 4);
    ASSERT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    const double seconds = double(little(bytes, 40, 4)) / byteRate;
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, 3.0);
}

TEST(ScreenPictures, StretchPicturesFitTheStretchScreens)
{
    for (int n = 1; n <= 18; ++n)
        expectGif("s" + std::to_string(n) + ".gif", 374, 282);
}

TEST(ScreenPictures, BodyMapFitsTheMuscularPainScreen)
{
    expectGif("bodymap.gif", 489, 572);
}

TEST(ScreenPictures, SetupPicturesFitTheirPlaces)
{
    expectGif("bench-press.gif", 180, 108);
    expectGif("squat.gif", 180, 108);
    expectGif("equipment.gif", 140, 64);
    expectGif("nutrition.gif", 144, 72);
}

TEST(ScreenPictures, ScreenPicturesAreRealGifs)
{
    for (const char* name : {"title.gif", "recovery-curve.gif", "recovery-mark.gif"})
        expectGif(name);
}

TEST(ScreenSounds, BothSoundsAreShortPcmWaves)
{
    expectWav("forward.wav");
    expectWav("poms.wav");
}

} // namespace
