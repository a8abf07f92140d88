/*
 * Sets the contract between a source of full-screen ads and its users. An implementation supplies
 * loading, showing and the state queries, and reports outcomes through the OnDid methods. Each of
 * these raises the event whose name differs only in its first letter's case.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"

/// A source of interstitials, for an advertising layer to implement.
class ScreenAdProvider {
public:
    virtual ~ScreenAdProvider() = default;

    virtual void CacheNowInterstitials() = 0;
    virtual void Init() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool HasCachedInterstials() const = 0;
    virtual std::string id() const = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isScreenAdProviderSupported() const = 0;

    // Subscribers receive the argument, not `this`, so an implementation passes itself to be known
    // as the source.
    void OnDidCacheInterstitial(ScreenAdProvider& provider) { onDidCacheInterstitial.Raise(provider); }
    void OnDidClickInterstitial(ScreenAdProvider& provider) { onDidClickInterstitial.Raise(provider); }
    void OnDidDismissInterstitial(ScreenAdProvider& provider) { onDidDismissInterstitial.Raise(provider); }
    void OnDidFailToLoadInterstitial(ScreenAdProvider& provider) { onDidFailToLoadInterstitial.Raise(provider); }
    void OnDidFailToShowInterstitial(ScreenAdProvider& provider) { onDidFailToShowInterstitial.Raise(provider); }
    void OnDidShowInterstitial(ScreenAdProvider& provider) { onDidShowInterstitial.Raise(provider); }

    // The events are held by value, so each provider has its own subscribers.
    engine::Event<ScreenAdProvider&> onDidCacheInterstitial;
    engine::Event<ScreenAdProvider&> onDidClickInterstitial;
    engine::Event<ScreenAdProvider&> onDidDismissInterstitial;
    engine::Event<ScreenAdProvider&> onDidFailToLoadInterstitial;
    engine::Event<ScreenAdProvider&> onDidFailToShowInterstitial;
    engine::Event<ScreenAdProvider&> onDidShowInterstitial;
};
