package com.vantel.jni;

/** Platform services of the app: records each call and answers what the test set. */
public final class SystemJni {
    private SystemJni() {}

    public static String getCountry() {
        CallRecord.record("SystemJni.getCountry");
        return CallRecord.string("SystemJni.getCountry", "US");
    }

    public static void showIsQuitDialog() { CallRecord.record("SystemJni.showIsQuitDialog"); }

    public static String getSDCardPath() {
        CallRecord.record("SystemJni.getSDCardPath");
        return CallRecord.string("SystemJni.getSDCardPath", "");
    }

    public static void shareImage(String path) { CallRecord.record("SystemJni.shareImage", path); }

    public static String getVersionName() {
        CallRecord.record("SystemJni.getVersionName");
        return CallRecord.string("SystemJni.getVersionName", "1.0");
    }

    public static String getPackageName() {
        CallRecord.record("SystemJni.getPackageName");
        return CallRecord.string("SystemJni.getPackageName", "com.vantel.lorimat");
    }

    public static void share() { CallRecord.record("SystemJni.share"); }

    public static void launchApp(String packageName) { CallRecord.record("SystemJni.launchApp", packageName); }

    public static void openFile(String path) { CallRecord.record("SystemJni.openFile", path); }

    public static boolean checkInstallApp(String packageName) {
        CallRecord.record("SystemJni.checkInstallApp", packageName);
        return CallRecord.bool("SystemJni.checkInstallApp");
    }

    public static boolean isCompletePng(String path) {
        CallRecord.record("SystemJni.isCompletePng", path);
        return CallRecord.bool("SystemJni.isCompletePng");
    }

    public static boolean isNetConnect() {
        CallRecord.record("SystemJni.isNetConnect");
        return CallRecord.bool("SystemJni.isNetConnect");
    }

    public static boolean isWiFiActive() {
        CallRecord.record("SystemJni.isWiFiActive");
        return CallRecord.bool("SystemJni.isWiFiActive");
    }
}
