#include "base/byte_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace grabwell {
namespace {

TEST(ByteOrder, ReaderTakesLittleEndianValuesInOrder) {
    const std::vector<std::uint8_t> bytes = {0x7F, 0x34, 0x12, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12,
                                             0xFF, 0xFF, 0xFF, 0xFF, 0xAA, 0xBB};
    ByteReader in(bytes);
    EXPECT_EQ(in.u8("a"), 0x7F);
    EXPECT_EQ(in.u16("b"), 0x1234);
    EXPECT_EQ(in.i16("c"), -2);
    EXPECT_EQ(in.u32("d"), 0x12345678u);
    EXPECT_EQ(in.i32("e"), -1);
    EXPECT_EQ(in.position(), 13u);
    EXPECT_EQ(in.remaining(), 2u);
    const auto rest = in.bytes(2, "f");
    EXPECT_EQ(rest[0], 0xAA);
    EXPECT_EQ(rest[1], 0xBB);
    EXPECT_FALSE(in.has(1));
}

// A short file is an error that names what was being read, never a read past the end; a failed
// read leaves the position where it was.
TEST(ByteOrder, ReaderRefusesToRunPastTheEnd) {
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    ByteReader in(bytes);
    in.skip(2, "header");
    try {
        in.u16("colour table");
        FAIL() << "read past the end";
    } catch (const DecodeError& e) {
        EXPECT_STREQ(e.what(), "the file ends inside the colour table");
    }
    EXPECT_EQ(in.position(), 2u);
    EXPECT_THROW(in.u32("x"), DecodeError);
    EXPECT_THROW(in.bytes(2, "x"), DecodeError);
    EXPECT_THROW(in.skip(2, "x"), DecodeError);
    EXPECT_EQ(in.u8("last byte"), 3);
    EXPECT_THROW(in.u8("x"), DecodeError);

    in.seek(3, "end");  // the very end is a place to be
    try {
        in.seek(4, "the bitmap");
        FAIL() << "seek past the end";
    } catch (const DecodeError& e) {
        EXPECT_STREQ(e.what(), "the bitmap lies beyond the end of the file");
    }
}

TEST(ByteOrder, WriterAppendsLittleEndianAndPatchesSizes) {
    std::vector<std::uint8_t> out = {0xEE};
    ByteWriter o(out);
    o.u8(1);
    o.u16(0x0302);
    o.i16(-2);
    const std::size_t sizeAt = o.size();
    o.u32(0);
    o.i32(-2);
    o.bytes("AB", 2);
    o.zeros(2);
    o.patchU32(sizeAt, 0x0A0B0C0D);
    const std::vector<std::uint8_t> expected = {0xEE, 1, 2, 3, 0xFE, 0xFF, 0x0D, 0x0C, 0x0B, 0x0A,
                                                0xFE, 0xFF, 0xFF, 0xFF, 'A', 'B', 0, 0};
    EXPECT_EQ(out, expected);
    EXPECT_EQ(o.size(), expected.size());
}

TEST(ByteOrder, UncheckedReadsAndWritesAtAPointer) {
    std::uint8_t b[6] = {};
    writeU16(b, 0xBEEF);
    writeU32(b + 2, 0xDEADC0DE);
    const std::uint8_t expected[6] = {0xEF, 0xBE, 0xDE, 0xC0, 0xAD, 0xDE};
    EXPECT_TRUE(std::equal(b, b + 6, expected));
    EXPECT_EQ(readU16(b), 0xBEEF);
    EXPECT_EQ(readU32(b + 2), 0xDEADC0DEu);
    EXPECT_EQ(readU16(b + 1), 0xDEBE);
}

}  // namespace
}  // namespace grabwell
