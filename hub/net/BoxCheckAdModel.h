#pragma once

#include "framework/core/LMModel.h"

#include <atomic>
#include <string>

/// Every eight hours at most: the season and advertisement text per language, the hot marks of the apps,
/// the two car advertisements (images on the SD card) and the shop sign, fetched on one worker thread into
/// user defaults. The object only starts the worker; build it as a temporary.
class BoxCheckAdModel : public lorimat::LMModel {
public:
    /// Engine thread: when due, stores the time of this check, then starts the worker.
    void checkAdUpdate();

    /// The worker's body: the five steps in order. Its argument is not read.
    static void handleAdData(engine::Ref* thread);
    static void addAdData();
    static void addAppHotLogo();
    static void addCarMovingAd();
    static void addCarAd();
    static void addPlumCart();

    /// One request each; the reply text, "" on failure.
    static std::string getServerAdNo();
    static std::string getServerHotApp();
    static std::string getServerCarAd();
    static std::string getServerCarAd2();
    static std::string getServerPlumCartData();

private:
    static void addCar(const std::string& reply, const std::string& namePrefix, const std::string& linkPrefix,
                       const std::string& storedName);
    /// Captured on the engine thread before the worker starts.
    static std::atomic<bool> largeScreen;
};
