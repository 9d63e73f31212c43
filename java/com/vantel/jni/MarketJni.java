package com.vantel.jni;

/** Market, feedback and analytics: records each call. */
public final class MarketJni {
    private MarketJni() {}

    public static void openAdUrl(String url) { CallRecord.record("MarketJni.openAdUrl", url); }

    public static void launchAndroidMarket(String packageName) {
        CallRecord.record("MarketJni.launchAndroidMarket", packageName);
    }

    public static void launchMarketDownloadAll(String text) {
        CallRecord.record("MarketJni.launchMarketDownloadAll", text);
    }

    public static void openFeedback() { CallRecord.record("MarketJni.openFeedback"); }

    public static void sendTDMsg(String event) { CallRecord.record("MarketJni.sendTDMsg", event); }

    public static void sendTDMsg2(String event, String value) { CallRecord.record("MarketJni.sendTDMsg2", event, value); }

    public static void openRecommand() { CallRecord.record("MarketJni.openRecommand"); }
}
