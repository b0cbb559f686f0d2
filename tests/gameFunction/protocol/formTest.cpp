/*
 * Pins down the form encoding in both directions, from text to body and from body back to named
 * values.
 */
#include <gtest/gtest.h>

#include "gameFunction/protocol/form.h"

namespace fivefold {
namespace {

TEST(FormTest, EncodesAsTheGameSendsIt) {
    EXPECT_EQ(urlEncode("a b&c"), "a+b%26c");
    // A lone newline is sent as CR LF, which is why the round trip below ends in \r\n.
    EXPECT_EQ(urlEncode("x\ny"), "x%0D%0Ay");
    EXPECT_EQ(urlEncode("é"), "%C3%A9");
    EXPECT_EQ(FormBody().add("id", "A1").add("name", "紅 龍").text(), "id=A1&name=%E7%B4%85+%E9%BE%8D");
}

TEST(FormTest, ParsesWhatItEncodes) {
    const auto form = Form::parse(FormBody().add("name", "Hóng 紅龍 & <friends>=100%\n").add("id", "").text());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->get("name"), "Hóng 紅龍 & <friends>=100%\r\n");
    EXPECT_EQ(form->get("id"), "");
    EXPECT_FALSE(form->has("pwd"));
    EXPECT_TRUE(form->allUtf8());
}

TEST(FormTest, RefusesMalformedBodiesAndKeepsAnEmptyFirstPair) {
    EXPECT_TRUE(Form::parse("&time=ABC&code=1")->has("time")) << "the account read without an account";
    EXPECT_TRUE(Form::parse(""));
    // A repeated name, a cut or non-hex escape and an empty name each refuse the whole body.
    for (const char* bad : {"a=1&a=2", "a=%4", "a=%zz", "=1", "a%=1"}) EXPECT_FALSE(Form::parse(bad)) << bad;
    // %FF is a valid escape, so parsing succeeds and only the UTF-8 check objects.
    EXPECT_FALSE(Form::parse("a=%FF")->allUtf8());
}

}  // namespace
}  // namespace fivefold
