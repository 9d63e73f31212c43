package com.vantel.jni;

/** Advertisement banner: records each call. */
public final class AdJni {
    private AdJni() {}

    public static void addAd(int layout) { CallRecord.record("AdJni.addAd", Integer.toString(layout)); }

    public static void destroyAd() { CallRecord.record("AdJni.destroyAd"); }
}
