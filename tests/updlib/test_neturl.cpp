#include <gtest/gtest.h>

#include "cNetURL.h"

using namespace nv;

TEST(NetURL, SplitsAndBuildsAnHttpUrl) {
    cNetURL u;
    ASSERT_TRUE(u.CrackUrl("http://h:8080/a/b.ini?x=1"));
    EXPECT_EQ(u.Scheme(), 3);
    EXPECT_EQ(u.HostHame(), "h");
    EXPECT_EQ(u.Port(), 8080);
    EXPECT_EQ(u.URLPath(), "/a/b.ini");
    EXPECT_EQ(u.ExtraInfo(), "?x=1");
    EXPECT_EQ(u.UserName(), "");
    EXPECT_EQ(u.Password(), "");
    EXPECT_EQ(u.CreateURL(), "http://h:8080/a/b.ini?x=1");
}

TEST(NetURL, DefaultPortsOfTheSchemes) {
    cNetURL u;
    ASSERT_TRUE(u.CrackUrl("http://example.org/up/noorvale.ini"));
    EXPECT_EQ(u.Port(), 80);
    EXPECT_EQ(u.CreateURL(), "http://example.org/up/noorvale.ini");
    ASSERT_TRUE(u.CrackUrl("https://example.org/"));
    EXPECT_EQ(u.Scheme(), 4);
    EXPECT_EQ(u.Port(), 443);
    ASSERT_TRUE(u.CrackUrl("ftp://user:secret@files.example.org/pub/a.cab"));
    EXPECT_EQ(u.Scheme(), 1);
    EXPECT_EQ(u.Port(), 21);
    EXPECT_EQ(u.UserName(), "user");
    EXPECT_EQ(u.Password(), "secret");
    EXPECT_EQ(u.CreateURL(), "ftp://user:secret@files.example.org/pub/a.cab");
    ASSERT_TRUE(u.CrackUrl("HTTP://Host.Example:80/x#frag"));
    EXPECT_EQ(u.Scheme(), 3);
    EXPECT_EQ(u.ExtraInfo(), "#frag");
    EXPECT_EQ(u.CreateURL(), "http://Host.Example/x#frag");
}

TEST(NetURL, ChangingThePathGivesTheCabinetOnTheSameHostAndPort) {
    cNetURL u;
    ASSERT_TRUE(u.CrackUrl("http://127.0.0.1:8123/a/b.ini"));
    u.URLPath("/a/c.cab");
    EXPECT_EQ(u.CreateURL(), "http://127.0.0.1:8123/a/c.cab");
}

TEST(NetURL, OpaqueSchemes) {
    cNetURL u;
    ASSERT_TRUE(u.CrackUrl("mailto:someone@example.org?subject=hi"));
    EXPECT_EQ(u.Scheme(), 7);
    EXPECT_EQ(u.URLPath(), "someone@example.org");
    EXPECT_EQ(u.ExtraInfo(), "?subject=hi");
    EXPECT_EQ(u.CreateURL(), "mailto:someone@example.org?subject=hi");
}

TEST(NetURL, AFailedSplitLeavesBlankPartsAndKeepsSchemeAndPort) {
    cNetURL u;
    ASSERT_TRUE(u.CrackUrl("http://h:81/p"));
    EXPECT_FALSE(u.CrackUrl("no url at all"));
    EXPECT_EQ(u.Scheme(), 3);
    EXPECT_EQ(u.Port(), 81);
    EXPECT_EQ(u.HostHame(), std::string(1024, ' '));
    EXPECT_EQ(u.URLPath(), std::string(1024, ' '));
    EXPECT_FALSE(u.CrackUrl(""));
    EXPECT_FALSE(u.CrackUrl("http://[::1"));
}

TEST(NetURL, CreateUrlOfAnUnknownSchemeIsEmptyAndLongUrlsAreWhole) {
    cNetURL u;
    u.Scheme(99);
    u.HostHame("h");
    EXPECT_EQ(u.CreateURL(), "");
    u.Scheme(3);
    u.URLPath("/" + std::string(300, 'p'));
    EXPECT_EQ(u.CreateURL(), "http://h/" + std::string(300, 'p'));
}

TEST(NetURL, CombineUrl) {
    cNetURL u;
    EXPECT_EQ(u.CombineUrl("http://h/a/b.ini", "", 0), "");
    EXPECT_EQ(u.CombineUrl("", "c.cab", 0), "");
    EXPECT_EQ(u.CombineUrl("http://h/a/b.ini", "c.cab", 0), "http://h/a/c.cab");
    EXPECT_EQ(u.CombineUrl("http://h/a/b.ini", "../x/c.cab", 0), "http://h/x/c.cab");
    EXPECT_EQ(u.CombineUrl("http://h/a/b.ini", "/root.cab", 0), "http://h/root.cab");
    EXPECT_EQ(u.CombineUrl("http://h/a/b.ini", "https://o/z", 0), "https://o/z");
    EXPECT_EQ(u.CombineUrl("not a base", "c.cab", 0), "");
}

TEST(NetURL, CanonicalizeUrl) {
    cNetURL u;
    EXPECT_EQ(u.CanonicalizeUrl("", 0), "");
    EXPECT_EQ(u.CanonicalizeUrl("HTTP://h/a/./b/../c d.cab", 0), "http://h/a/c%20d.cab");
    EXPECT_EQ(u.CanonicalizeUrl("http://h/a/./b/../c", kIcuNoMeta), "http://h/a/./b/../c");
    EXPECT_EQ(u.CanonicalizeUrl("http://h/a%20b", kIcuDecode), "http://h/a b");
    EXPECT_EQ(u.CanonicalizeUrl("http://h/a b?q r", kIcuBrowserMode), "http://h/a%20b?q r");
}

TEST(NetURL, SchemeTable) {
    EXPECT_EQ(cNetURL::SchemeNumber("https"), 4);
    EXPECT_EQ(cNetURL::SchemeNumber("gopher"), 2);
    EXPECT_EQ(cNetURL::SchemeNumber("file"), 5);
    EXPECT_EQ(cNetURL::SchemeNumber("news"), 6);
    EXPECT_EQ(cNetURL::SchemeNumber("wss"), -1);
    EXPECT_EQ(cNetURL::DefaultPort(2), 70);
    EXPECT_EQ(cNetURL::SchemeName(4), "https");
}
