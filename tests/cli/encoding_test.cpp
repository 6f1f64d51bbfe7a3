// End-to-end checks of the Encoding category through glyphwise-cli.
#include <gtest/gtest.h>

#include <string>

#include "run_cli.hpp"

namespace {

TEST(CliEncoding, Base64RoundTripsTheInputBytes) {
  const std::string text = "caf\xC3\xA9 \xF0\x9F\x98\x80\nline two\n";
  // The lines are encoded, their file's final line end kept apart...
  CliRun encoded = run_cli({"Base64 Encode"}, text);
  EXPECT_EQ(encoded.exit_code, 0);
  EXPECT_EQ(encoded.out, "Y2Fmw6kg8J+YgApsaW5lIHR3bw==\n");
  EXPECT_EQ(run_cli({"Base64 Decode"}, encoded.out).out, text);
  // ... or every byte.
  CliRun exact = run_cli({"--exact", "Base64 Encode"}, text);
  EXPECT_EQ(exact.out, "Y2Fmw6kg8J+YgApsaW5lIHR3bwo=");
  EXPECT_EQ(run_cli({"--exact", "Base64 Decode"}, "Y2Fmw6kg8J+Y\ngApsaW5lIHR3bwo=\n").out, text);
}

TEST(CliEncoding, UrlDecodeReplacesIllFormedBytes) {
  EXPECT_EQ(run_cli({"URL Decode"}, "a+b%20c%zz%ED%A0%80").out,
            "a+b c%zz\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(run_cli({"URL Encode"}, "a b+c/d\xC3\xA9").out, "a%20b%2Bc/d%C3%A9");
}

TEST(CliEncoding, LoneSurrogateLeavesAsReplacementCharacter) {
  // The surrogate is carried inside; only what is written out changes.
  EXPECT_EQ(run_cli({"Unicode to Text"}, "U+48 U+D800").out, "H\xEF\xBF\xBD");
}

TEST(CliEncoding, NumberBasesWorkLineByLine) {
  EXPECT_EQ(run_cli({"Decimal to Hex"}, "255\n-1\nabc\n\n0\n").out,
            "0xff\n-0x1\nInvalid number: abc\nInvalid number: \n0x0\n");
  EXPECT_EQ(run_cli({"Hex to Decimal"}, "ff\r\n0XfF\r\n0x").out, "255\n255\nInvalid hex: ");
  CliRun r = run_cli({"Decimal to Octal"}, "8\n" + std::string(4301, '7'));
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "");
}

}  // namespace
