/*
 * Stands in for the real gateway in tests: actions called through IGateway become text lines in
 * call order, and track calls are also kept as values. The nested holder makes one recorder,
 * registers it with ANEGatewayClass for as long as the holder lives and hands the same object to
 * the test, so the test reads what the application code called.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gateway/ANEGatewayClass.h"
#include "gateway/IGateway.h"

namespace vellodrim::testsupport {

// A gateway that records every call as a line ("track 2 LevelUp LevelUp", "showAd true", ...)
// and keeps the track calls apart for easy checks.
class RecordingGateway : public IGateway {
  public:
    struct Track {
        int value;
        std::string eventName;
        std::string action;
        bool operator==(const Track&) const = default;
    };

    // Platform queries, gameId and the target market accessors add no line, so a comparison of the
    // whole list sees only actions. Nothing here clears it; lines pile up for the recorder's whole
    // life.
    std::vector<std::string> calls;
    std::vector<Track> tracks;
    std::string market;
    std::string applicationId = "air.com.example.test";

    void init() override { calls.push_back("init"); }
    void showAd(bool fullScreen) override { calls.push_back(flagCall("showAd", fullScreen)); }
    void loadAd(bool fullScreen) override { calls.push_back(flagCall("loadAd", fullScreen)); }
    void hideAd() override { calls.push_back("hideAd"); }
    void share(const std::string& text) override { calls.push_back("share " + text); }
    void rate() override { calls.push_back("rate"); }
    bool isIos() const override { return false; }
    bool isWeb() const override { return false; }
    void trackSocial(const std::string& network, const std::string& action) override {
        calls.push_back("trackSocial " + network + " " + action);
    }
    void track(int value, const std::string& eventName, const std::string& action) override {
        // One call lands in both lists: track(3, "Win", "Boss") stores {3, "Win", "Boss"} here and
        // adds "track 3 Win Boss" to calls.
        tracks.push_back({value, eventName, action});
        calls.push_back("track " + std::to_string(value) + " " + eventName + " " + action);
    }
    void submitScore(int score, bool show) override {
        calls.push_back("submitScore " + std::to_string(score) + (show ? " true" : " false"));
    }
    std::string targetMarket() const override { return market; }
    void setTargetMarket(const std::string& m) override { market = m; }
    std::string gameId() const override { return applicationId; }
    void activateActivityHandler() override { calls.push_back("activate"); }
    void deactivateActivityHandler() override { calls.push_back("deactivate"); }

    // Installs a new recording gateway as the run's gateway and puts the do-nothing one back
    // when the test ends.
    class Installed {
      public:
        Installed() : gateway_(std::make_shared<RecordingGateway>()) {
            ANEGatewayClass::setGatewayClass(gateway_);
        }
        // The body runs before gateway_ gives up its share, so the recorder is still alive while
        // its registration is undone.
        ~Installed() { ANEGatewayClass::reset(); }
        // A copy would call reset() when it died and so unregister the recorder while the first
        // holder was still in use.
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;
        RecordingGateway& operator*() const { return *gateway_; }
        RecordingGateway* operator->() const { return gateway_.get(); }
        // A test that copies this pointer can still read the recorded calls after the holder is
        // gone.
        const std::shared_ptr<RecordingGateway>& shared() const { return gateway_; }

      private:
        std::shared_ptr<RecordingGateway> gateway_;
    };

  private:
    static std::string flagCall(const char* name, bool flag) {
        return std::string(name) + (flag ? " true" : " false");
    }
};

}  // namespace vellodrim::testsupport
