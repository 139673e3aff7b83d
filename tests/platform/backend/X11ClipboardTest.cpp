// The program's own owner of the X clipboard, on a private X server: what
// it offers is read back by another connection, target by target, and a
// program that takes the clipboard ends the offer.

#include "SdlXServer.h"

#include "platform/backend/sdl/X11Clipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zf::sdl::X11Clipboard;

// One server serves the whole suite, as starting it is slow next to a test; each test opens
// clipboard connections of its own on it.
class X11ClipboardTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Without Xvfb the pointer stays null, which SetUp takes as the sign to skip.
        if (zf::test::Xvfb::Installed())
            server_ = new zf::test::Xvfb(320, 240);
    }
    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, so the null pointer is not followed below. An installed
        // server that fails to start is a failure, not a skip.
        if (!server_)
            GTEST_SKIP() << "Xvfb is not installed: the X clipboard is not tested";
        ASSERT_TRUE(server_->Running()) << server_->Problem();
    }
    // Turns a missing answer into "(none)", so that it differs from an answer of no bytes and
    // prints readably.
    static std::string Read(const std::string& target)
    {
        std::optional<std::vector<uint8_t>> bytes = X11Clipboard::Read(server_->Display(), target);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "(none)";
    }

    static zf::test::Xvfb* server_;
};

zf::test::Xvfb* X11ClipboardTest::server_ = nullptr;

TEST_F(X11ClipboardTest, TextAndPictureAreServedUnderTheirTargets)
{
    std::unique_ptr<X11Clipboard> owner = X11Clipboard::Open(server_->Display());
    ASSERT_NE(owner, nullptr);
    zf::user::ClipboardOffer offer;
    offer.hasText = true;
    // The literal is split because "\x9Fe" would be read as one longer hex escape.
    offer.text = "Gr\xC3\xB6\xC3\x9F" "e";
    offer.png = {0x89, 'P', 'N', 'G', 0, 1, 2};
    // Larger than the requests of servers without big requests carry.
    offer.bmp.assign(600 * 1000, 0x5A);
    offer.bmp[0] = 'B';
    owner->Offer(offer);
    // The whole list is compared, so the order of the targets counts as well.
    EXPECT_EQ(Read("TARGETS"), "TARGETS\nUTF8_STRING\ntext/plain;charset=utf-8\nTEXT\nimage/png\nimage/bmp\n");
    EXPECT_EQ(Read("UTF8_STRING"), offer.text);
    EXPECT_EQ(Read("text/plain;charset=utf-8"), offer.text);
    EXPECT_EQ(Read("image/png"), std::string(offer.png.begin(), offer.png.end()));
    // 600,000 bytes exceed the 262,140 that a request with a 16-bit length in 4-byte units can
    // hold.
    EXPECT_EQ(Read("image/bmp"), std::string(offer.bmp.begin(), offer.bmp.end()));
    EXPECT_EQ(Read("image/jpeg"), "(none)");
    EXPECT_EQ(owner->OwnText(), offer.text);

    // Text alone: no picture targets.
    zf::user::ClipboardOffer text;
    text.hasText = true;
    text.text = "x";
    // A new offer replaces the former one whole: the picture offered before must be gone too.
    owner->Offer(text);
    EXPECT_EQ(Read("TARGETS"), "TARGETS\nUTF8_STRING\ntext/plain;charset=utf-8\nTEXT\n");
    EXPECT_EQ(Read("image/png"), "(none)");
}

TEST_F(X11ClipboardTest, AnotherOwnerEndsTheOffer)
{
    // Two connections are needed, as ownership passes from one X client to another.
    std::unique_ptr<X11Clipboard> first = X11Clipboard::Open(server_->Display());
    std::unique_ptr<X11Clipboard> second = X11Clipboard::Open(server_->Display());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    zf::user::ClipboardOffer a;
    a.hasText = true;
    a.text = "first";
    first->Offer(a);
    EXPECT_EQ(Read("UTF8_STRING"), "first");
    zf::user::ClipboardOffer b = a;
    b.text = "second";
    second->Offer(b);
    EXPECT_EQ(Read("UTF8_STRING"), "second");
    EXPECT_EQ(first->OwnText(), std::nullopt) << "the first sees it has lost the clipboard";
    EXPECT_EQ(second->OwnText(), "second");
}

TEST_F(X11ClipboardTest, NoServerNoClipboard)
{
    // A display that cannot be reached gives an empty result in both calls, not an exception.
    EXPECT_EQ(X11Clipboard::Open(":99999"), nullptr);
    EXPECT_EQ(X11Clipboard::Read(":99999", "UTF8_STRING"), std::nullopt);
}

} // namespace
