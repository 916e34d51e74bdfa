/*
 * Tests two pieces of the server's request handling: decoding form bodies and reading JPEG
 * dimensions. Value passes a body through SplitBody and then DecodeFields under one BodyForm and
 * returns the field "v", so each table row checks one decoding rule of the form-list or raw-body
 * form. The second test builds a minimal JPEG in memory and checks which inputs JpegSize accepts.
 */
#include "forms.h"

#include <gtest/gtest.h>

#include "services.h"

namespace {

using brix::server::BodyForm;
using brix::server::DecodeFields;
using brix::server::JpegSize;
using brix::server::SplitBody;

// A failure in either stage yields nothing, so the table cannot tell a refused body from a refused
// value.
std::optional<std::string> Value(const std::string& body, BodyForm form) {
  auto raw = SplitBody(body);
  if (!raw) return std::nullopt;
  auto fields = DecodeFields(*raw, form);
  if (!fields) return std::nullopt;
  return fields->at("v");
}

TEST(RequestForms, ValuesDecodeByTheirOperationsForm) {
  const struct {
    const char* name;
    const char* body;
    BodyForm form;
    std::optional<std::string> expected;
  } cases[] = {
      {"form list plus is space", "v=a+b", BodyForm::kFormList, "a b"},
      {"form list escapes", "v=%D0%96%2B%25", BodyForm::kFormList, "\xD0\x96+%"},
      {"form list lower-case hex", "v=%d0%96", BodyForm::kFormList, "\xD0\x96"},
      {"form list not UTF-8", "v=%C0%80", BodyForm::kFormList, std::nullopt},
      {"form list cut escape", "v=%4", BodyForm::kFormList, std::nullopt},
      {"raw plus stays", "v=a+b c", BodyForm::kRawBody, "a+b c"},
      {"raw four escapes", "v=%25%26%3D%2B%3d%2b", BodyForm::kRawBody, "%&=+=+"},
      {"raw other escape", "v=%41", BodyForm::kRawBody, std::nullopt},
      {"raw 1251 letter", "v=\xC6", BodyForm::kRawBody, "\xD0\x96"},
      {"raw undefined byte", "v=\x98", BodyForm::kRawBody, std::nullopt},
      {"control character", "v=a%09b", BodyForm::kFormList, std::nullopt},
      {"raw control character", "v=a\tb", BodyForm::kRawBody, std::nullopt},
      {"empty value", "v=", BodyForm::kRawBody, ""},
      {"value holding =", "v=a=b", BodyForm::kRawBody, "a=b"},
  };
  // Each row's name goes into the failure message so a failing case can be found in the table.
  for (const auto& c : cases) EXPECT_EQ(Value(c.body, c.form), c.expected) << c.name;

  // SplitBody refuses an empty body, a repeated name, an empty part after a trailing "&" and an
  // empty name; two distinct pairs give a map of two entries.
  EXPECT_FALSE(SplitBody(""));
  EXPECT_FALSE(SplitBody("a=1&a=2"));
  EXPECT_FALSE(SplitBody("a=1&"));
  EXPECT_FALSE(SplitBody("=1"));
  EXPECT_EQ(SplitBody("a=1&b=2")->size(), 2u);
}

// Builds the smallest file the reader should accept: a start marker, an 18-byte application
// segment, and a frame header whose marker depends on progressive. The header has length 11, 8-bit
// precision, height and then width as big-endian byte pairs, and one component, followed by the
// end marker. Width 201 gives the bytes 0x00 0xC9, and the whole file is 2+18+2+3+4+4+2 = 35
// bytes.
std::string Jpeg(int width, int height, bool progressive = false) {
  std::string d = "\xFF\xD8";
  d += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
  d += progressive ? "\xFF\xC2" : "\xFF\xC0";
  d += std::string("\x00\x0B\x08", 3);
  d += static_cast<char>(height >> 8);
  d += static_cast<char>(height & 255);
  d += static_cast<char>(width >> 8);
  d += static_cast<char>(width & 255);
  d += std::string("\x01\x01\x11\x00", 4);
  d += "\xFF\xD9";
  return d;
}

TEST(JpegSize, ReadsTheFrameAndRefusesTheRest) {
  EXPECT_EQ(JpegSize(Jpeg(200, 250)), std::make_pair(200, 250));
  EXPECT_EQ(JpegSize(Jpeg(200, 250, true)), std::make_pair(200, 250));
  // An odd width checks that both width bytes are taken exactly as written.
  EXPECT_EQ(JpegSize(Jpeg(201, 250)), std::make_pair(201, 250));
  std::string cut = Jpeg(200, 250);
  // Dropping the last two bytes removes only the end marker, so a well-formed frame header alone
  // is not enough to get a size.
  EXPECT_FALSE(JpegSize(cut.substr(0, cut.size() - 2)));  // no end marker
  EXPECT_FALSE(JpegSize("\x89PNG\r\n\x1A\n"));
  EXPECT_FALSE(JpegSize(""));
  std::string broken = Jpeg(200, 250);
  // Bytes 2 and 3 are the first segment's marker, and index 5 is the low byte of its two-byte
  // length. Raising that length from 16 to 127 points past the end of the 35-byte file.
  broken[5] = '\x7F';  // a segment longer than the file
  EXPECT_FALSE(JpegSize(broken));
}

}  // namespace
