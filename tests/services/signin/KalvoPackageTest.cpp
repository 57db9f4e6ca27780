// The group sign-on package without a network: the PKCE pair, the sign-in page's address,
// the readers of the provider's answers, the code of a redirect, the token cache, Init and
// Auth, the page handler over the web view, and the sign-in's steps that need no answer (a
// page error, an empty code, a closed page, the bound of restarts).

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "KalvoFixture.h"
#include "platform/device/web/WebView.h"
#include "platform/ui/Screen.h"
#include "services/signin/kalvo/AuthRedirect.h"
#include "services/signin/kalvo/AuthToken.h"
#include "services/signin/kalvo/KalvoUser.h"
#include "services/signin/kalvo/MobileWebViewHandler.h"
#include "services/signin/kalvo/Pkce.h"

namespace kalvotest {
namespace {

using kalvo::Authentication;
using kalvo::AuthRedirect;
using kalvo::AuthToken;
using kalvo::KalvoUser;
using kalvo::Pkce;

// A known pair pins the challenge's hash and encoding. The random part can't be compared with
// fixed values, so it is tested by its properties: length, alphabet, no repeats, and a challenge
// that fits its verifier.
TEST(KalvoPkce, TheChallengeIsS256AndEachPairIsNewAndOfTheAlphabet) {
    // RFC 7636, Appendix B.
    EXPECT_EQ(Pkce::ChallengeOf("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    std::set<std::string> verifiers;
    std::set<char> used;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(Pkce::Init());
        const std::string& verifier = Pkce::CodeVerifier();
        // 128 is the longest verifier that PKCE permits. Stopping here also keeps the count of 20
        // times 128 draws, on which the last check rests.
        ASSERT_EQ(verifier.size(), 128u);
        EXPECT_EQ(Pkce::CodeChallenge(), Pkce::ChallengeOf(verifier));
        for (const char c : verifier) {
            EXPECT_NE(Pkce::Alphabet.find(c), std::string_view::npos) << c;
            used.insert(c);
        }
        verifiers.insert(verifier);
    }
    // A set drops duplicates, so 20 entries mean that no verifier came twice.
    EXPECT_EQ(verifiers.size(), 20u);
    EXPECT_EQ(used.size(), Pkce::Alphabet.size());  // 2560 draws reach every character
}

TEST(KalvoAnswers, TheTokenSetAndTheUserAreReadOnlyFromWellTypedObjects) {
    struct Case {
        const char* text;
        std::optional<AuthToken> set;
    };
    // A missing or null field reads as an empty string, so {"id_token":null} still gives a set. A
    // field of the wrong type, an array, cut-off text or empty text gives none at all, even where
    // another field was readable.
    const Case sets[] = {
        {R"({"id_token":"i","access_token":"a","refresh_token":"r"})", AuthToken{"i", "a", "r"}},
        {R"({"id_token":"i","access_token":"a"})", AuthToken{"i", "a", ""}},
        {R"({"id_token":null})", AuthToken{}},
        {R"({"id_token":1,"access_token":"a"})", std::nullopt},
        {R"(["i","a"])", std::nullopt},
        {R"({"id_token":"i","access_to)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : sets) {
        SCOPED_TRACE(c.text);
        const auto read = AuthToken::FromJson(c.text);
        // An assertion, because the comparisons below open both optionals.
        ASSERT_EQ(read.has_value(), c.set.has_value());
        if (read) {
            EXPECT_EQ(read->IdToken, c.set->IdToken);
            EXPECT_EQ(read->AccessToken, c.set->AccessToken);
            EXPECT_EQ(read->RefreshToken, c.set->RefreshToken);
        }
    }
    struct UserCase {
        const char* text;
        const char* id;  // null: no user
        bool newsletter;
    };
    // The id is the piece between the first bar and the next: "kalvo|42|x" gives "42", "kalvo|"
    // gives an empty id, and a sub without a bar is the id as a whole. A missing or empty sub
    // gives no user, and so does a flag of the wrong type, such as "yes" for the newsletter.
    const UserCase users[] = {
        {R"({"sub":"kalvo|42","email":"a@b.c","newsletter":true,"terms":true})", "42", true},
        {R"({"sub":"kalvo|42|x"})", "42", false},
        {R"({"sub":"plain"})", "plain", false},
        {R"({"sub":"kalvo|"})", "", false},
        {R"({"error":"invalid_token"})", nullptr, false},
        {R"({"sub":""})", nullptr, false},
        {R"({"sub":"kalvo|1","newsletter":"yes"})", nullptr, false},
        {R"({"sub":7})", nullptr, false},
        {R"({"sub":"kalvo|1")", nullptr, false},
    };
    for (const auto& c : users) {
        SCOPED_TRACE(c.text);
        const auto user = KalvoUser::FromJson(c.text);
        ASSERT_EQ(user.has_value(), c.id != nullptr);
        if (user) {
            EXPECT_EQ(user->Id(), c.id);
            EXPECT_EQ(user->NewsletterAccepted, c.newsletter);
        }
    }
}

TEST(KalvoRedirect, OnlyTheRedirectAddressHandsInACodeEndingAtAmpersandOrHash) {
    const std::string redirect = "https://site.test.invalid/sso";
    struct Case {
        std::string address;
        std::optional<std::string> code;
    };
    // The address before "?" or "#" must equal the redirect, give or take a closing slash, so
    // "/ssox" and a redirect carried inside another address's query don't count. An empty code is
    // still a code and differs from none: the sign-in answers it with a new page. In "#?code=abc"
    // the question mark belongs to the fragment, so there is no query to read.
    const Case cases[] = {
        {redirect + "?code=abc", "abc"},
        {redirect + "?code=abc&state=x", "abc"},
        {redirect + "?state=x&code=abc#frag", "abc"},
        {redirect + "?code=", ""},
        {redirect + "/?code=abc", "abc"},
        {redirect + "?error=access_denied", std::nullopt},
        {redirect, std::nullopt},
        {redirect + "#?code=abc", std::nullopt},
        {redirect + "x?code=abc", std::nullopt},
        {"https://site.test.invalid/ssox?code=abc", std::nullopt},
        {"https://evil.test.invalid/?code=abc&r=" + redirect, std::nullopt},
        {"https://id.test.invalid/authorize?redirect_uri=" + redirect + "?code=abc", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(AuthRedirect::CodeOf(c.address, redirect), c.code);
    }
    EXPECT_TRUE(AuthRedirect::IsError(redirect + "?error=access_denied"));
    // Here "error=" is only the code's value. A plain search for that text would take this address
    // for a refusal.
    EXPECT_FALSE(AuthRedirect::IsError(redirect + "?code=error="));
    EXPECT_EQ(AuthRedirect::WithoutQuery(redirect + "?code=abc#x"), redirect);
}

TEST_F(KalvoTest, TheAddressesAreNormalisedAndTheLoginUrlIsEscaped) {
    struct Case {
        const char* endpoint;
        const char* redirect;
        const char* wantEndpoint;
        const char* wantRedirect;
    };
    const Case cases[] = {
        {"https://id.test.invalid/", "site.test.invalid/sso/", "https://id.test.invalid",
         "https://site.test.invalid/sso"},
        {"https://id.test.invalid//", "https://site.test.invalid//", "https://id.test.invalid",
         "https://site.test.invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endpoint);
        auto& a = MakeAuth(c.endpoint, c.redirect);
        EXPECT_EQ(a.Endpoint(), c.wantEndpoint);
        EXPECT_EQ(a.RedirectUrl(), c.wantRedirect);
    }
    // Built directly because MakeAuth fixes the client id. The space in "my client" shows that the
    // query is escaped with "%20" and not with a plus sign.
    auth =
        std::make_unique<Authentication>("my client", "https://id.test.invalid/",
                                         "site.test.invalid/sso", std::make_unique<ScriptedPage>());
    // The address takes its challenge from the static PKCE pair, so a pair has to exist first, and
    // the expected text reads the same one.
    ASSERT_TRUE(Pkce::Init());
    EXPECT_EQ(auth->GetLoginUrl(),
              "https://id.test.invalid/authorize?client_id=my%20client&redirect_uri=https%3A%2F%2F"
              "site.test.invalid%2Fsso&response_type=code&token_endpoint_auth_method=none&scope="
              "openid%20email%20profile&code_challenge=" +
                  Pkce::CodeChallenge() + "&code_challenge_method=S256");
}

TEST_F(KalvoTest, TheCacheKeepsTheOldRefreshTokenAndAnEmptyIdTokenIsNoCache) {
    auto& a = MakeAuth();
    EXPECT_FALSE(a.GetAuthToken());
    auto cached = a.CacheTokenSet({"id-1", "access-1", "refresh-1"});
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->RefreshToken, "refresh-1");
    // This set brings no refresh token. The stored "refresh-1" must survive, or the cache would
    // lose its means of renewal whenever an answer leaves that field out.
    cached = a.CacheTokenSet({"id-2", "access-2", ""});
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->AccessToken, "access-2");
    EXPECT_EQ(cached->RefreshToken, "refresh-1");
    // Without an id token the result is empty, yet the set has been written: "refresh-3" is in the
    // store afterwards.
    EXPECT_FALSE(a.CacheTokenSet({"", "access-3", "refresh-3"}));
    EXPECT_EQ(Stored(Authentication::RefreshTokenKey), "refresh-3");
    a.FlushTokenSetCache();
    for (const char* key : {Authentication::IdTokenKey, Authentication::AccessTokenKey,
                            Authentication::RefreshTokenKey}) {
        EXPECT_EQ(Stored(key), "") << key;
    }
}

TEST_F(KalvoTest, InitCountsOnceAndAuthBeforeItIsAnError) {
    // Neither the fixture nor an earlier test leaves the package initialised, as each KalvoTest
    // shuts it down, so this really is the state before Init.
    EXPECT_EQ(kalvo::Kalvo::Auth(), nullptr);
    EXPECT_EQ(log.lines.back().text, "Please call Kalvo.Init() before using any service.");
    auto& first = kalvo::Kalvo::Init("a", "https://one.test.invalid", "one.test.invalid");
    auto& second = kalvo::Kalvo::Init("b", "https://two.test.invalid", "two.test.invalid");
    // The second call returns the first object and ignores its own arguments, which the client id
    // "a" and the first endpoint confirm.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(kalvo::Kalvo::Auth()->ClientId(), "a");
    EXPECT_EQ(kalvo::Kalvo::Auth()->Endpoint(), "https://one.test.invalid");
    EXPECT_EQ(log.lines.back().text, "[KALVO] Already initiated");
}

TEST_F(KalvoTest, ThePageHandlerEndsThePageByWhatEachStartedAddressAndErrorSays) {
    const std::string redirect = "https://site.test.invalid/sso";
    struct Case {
        const char* label;
        std::function<void(platform::device::WebView&)> happen;
        const char* outcome;  // "" : the page stays
        const char* debug;
    };
    // A redirect with a code or an error ends the page, and so do HTTP 500 and a load error. HTTP
    // 401 is logged but leaves the page up, and a foreign address with a code is passed over. An
    // empty debug text means that no particular line is asked for.
    const Case cases[] = {
        {"the code", [&](auto& v) { v.SimulateLoadStarted(redirect + "?code=c-1&state=s"); },
         "code c-1", ""},
        {"a foreign page with a code",
         [](auto& v) { v.SimulateLoadStarted("https://evil.test.invalid/?code=c-1"); }, "", ""},
        {"an error", [&](auto& v) { v.SimulateLoadStarted(redirect + "?error=access_denied"); },
         "error Authentication error", "[KALVO] Authentication error"},
        {"HTTP 401", [](auto& v) { v.HttpError.Raise(401); }, "",
         "[KALVO] Error while loading login url: CallOnHttpError[401]"},
        {"HTTP 500", [](auto& v) { v.HttpError.Raise(500); }, "error Authentication error",
         "[KALVO] Error while loading login url: CallOnHttpError[500]"},
        {"a load error", [](auto& v) { v.LoadError.Raise("refused"); },
         "error Authentication error", "[KALVO] Error while loading login url: [refused]"},
    };
    // Fixes the screen size so that the view rectangles below can be worked out from the margins.
    platform::ui::Screen::SetResolution(1000, 800);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        kalvo::MobileWebViewHandler handler(redirect);
        std::string outcome;
        handler.OnAuthCodeReceived = [&](const std::string& code) { outcome = "code " + code; };
        handler.OnAuthError = [&](const std::string& error) { outcome = "error " + error; };
        handler.CreateWebView(kalvo::Margins{0, 0, 80, 0}, false);
        auto* view = handler.View();
        ASSERT_NE(view, nullptr);
        // The third margin is the top one: the view starts at 80 and keeps 800 - 80 = 720 of the
        // height, with the full width of 1000.
        EXPECT_EQ(view->Rect(), (platform::device::ScreenRect{0, 80, 1000, 720}));
        EXPECT_EQ(view->CookieClears(), 1);
        EXPECT_TRUE(view->IsVisible());
        // Drops the lines from creating the view, so the debug text must come from the event
        // itself.
        log.lines.clear();
        c.happen(*view);
        EXPECT_EQ(outcome, c.outcome);
        // The view is gone exactly when an outcome was reported: a handler that reports but keeps
        // its page fails here, as does one that closes without a word.
        EXPECT_EQ(handler.HasWebView(), std::string(c.outcome).empty());
        const bool logged = std::any_of(log.lines.begin(), log.lines.end(),
                                        [&](const auto& l) { return l.text == c.debug; });
        EXPECT_TRUE(std::string(c.debug).empty() || logged) << c.debug;
        ExpectNotLogged("c-1");
        loop.RunFrames(2);
    }
    kalvo::MobileWebViewHandler handler(redirect);
    handler.CreateWebView(std::nullopt, true);
    // Without margins the view keeps 20 free on each side: 1000 - 40 = 960 wide and 800 - 40 = 760
    // high.
    EXPECT_EQ(handler.View()->Rect(), (platform::device::ScreenRect{20, 20, 960, 760}));
    EXPECT_TRUE(handler.View()->BackgroundTransparent());
    // The resolution is static and would otherwise carry over into later tests.
    platform::ui::Screen::Reset();
}

TEST_F(KalvoTest, APageErrorEndsTheSignInAndAnEmptyCodeShowsANewPageTwoSecondsLater) {
    auto& a = MakeAuth();
    // With an empty id token this is no usable cache, so the page still appears. The old refresh
    // token is there to show that the restart clears it.
    a.CacheTokenSet({"", "", "refresh-old"});
    a.AuthenticateAsync({.SignInViewMargins = kalvo::Margins{0, 0, 50, 0}}).Forget("sso");
    // The loop has not run yet: the call itself goes as far as loading the page.
    ASSERT_EQ(page->loaded.size(), 1u);
    EXPECT_EQ(page->lastMargins->Top, 50);
    EXPECT_FALSE(page->lastTransparent);
    const std::string firstPage = page->loaded[0];
    page->Code("");
    // 1.9 and then 0.2 seconds bracket the two-second wait: one page is loaded just before it
    // ends, two just after. The manual clock makes this exact.
    loop.RunFor(1.9);
    EXPECT_EQ(page->loaded.size(), 1u);
    // Already empty while the new page is still awaited, so the restart flushes the cache before
    // its wait.
    EXPECT_EQ(Stored(Authentication::RefreshTokenKey), "");
    loop.RunFor(0.2);
    ASSERT_EQ(page->loaded.size(), 2u);
    EXPECT_NE(page->loaded[1], firstPage) << "a new PKCE pair for the new page";
    page->Error();
    // Five seconds is well past the restart's wait, so a third page would have shown by now. An
    // error is final, where an empty code is not.
    loop.RunFor(5);
    EXPECT_EQ(page->loaded.size(), 2u);
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "removed", "shown",
                                                "failed Authentication error"}));
}

TEST_F(KalvoTest, AClosedPageNeverEndsAndUnusableAnswersEndAtTheBound) {
    auto& a = MakeAuth();
    a.AuthenticateAsync({}).Forget("sso");
    a.DestroySignInOverlay();
    // Long enough for any restart to have shown itself. A closed page reports neither success nor
    // failure, so a caller can't count on an outcome after closing it.
    loop.RunFor(10);
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "removed"}));
    EXPECT_FALSE(page->shown);

    // Without an HTTP client every code's exchange gives no set: three restarts, then failed.
    events.clear();
    // The same Authentication starts again, so the sign-in left open above does not block a new
    // one.
    a.AuthenticateAsync({}).Forget("sso");
    // Four rounds are the first page and its three restarts, and each 2.1 seconds carries the loop
    // past the two-second wait. After the fourth code no page follows and the failure is raised.
    for (int attempt = 0; attempt < 4; ++attempt) {
        ASSERT_TRUE(page->shown) << attempt;
        page->Code("code-" + std::to_string(attempt));
        loop.RunFor(2.1);
    }
    EXPECT_FALSE(page->shown);
    EXPECT_EQ(std::count(events.begin(), events.end(), "shown"), 4);
    EXPECT_EQ(events.back(), "failed Authentication error");
    ExpectNotLogged("code-1");
}

}  // namespace
}  // namespace kalvotest
