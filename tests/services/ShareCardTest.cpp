/*
 * Takes ShareCard through its two ways out, copying and a mail draft, with fakes recording what
 * reached the clipboard and the URL opener. Either way closes the card, so each step shares again
 * first.
 */
#include <gtest/gtest.h>

#include "platform/services/ShareCard.h"
#include "support/FakeClipboard.h"
#include "support/FakeUrlOpener.h"

using namespace platform::services;

TEST(ShareCard, ShowsTheShareAndCopiesItOrOpensAMailDraft) {
    fakes::FakeClipboard clipboard;
    fakes::FakeUrlOpener opener;
    ShareCard card(clipboard, opener);
    card.shareText("Play & win", "Try it: https://x.example/?id=a b", "Share:");
    EXPECT_TRUE(card.shown());
    EXPECT_EQ(card.title(), "Share:");
    EXPECT_TRUE(card.copyText());
    EXPECT_FALSE(card.shown());
    EXPECT_EQ(clipboard.texts, std::vector<std::string>{"Try it: https://x.example/?id=a b"});

    card.shareText("Play & win", "Try it: https://x.example/?id=a b", "Share:");
    EXPECT_TRUE(card.openMailDraft());
    EXPECT_FALSE(card.shown());
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened.front(),
              "mailto:?subject=Play%20%26%20win&body=Try%20it%3A%20https%3A%2F%2Fx.example%2F%3Fid%"
              "3Da%20b");

    // A clipboard that refuses makes copyText return false, yet the card still closes.
    clipboard.accepts = false;
    card.shareText("s", "t", "Share:");
    EXPECT_FALSE(card.copyText());
    EXPECT_FALSE(card.shown());
}
