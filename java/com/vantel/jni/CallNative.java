package com.vantel.jni;

/** The native library's entry points, called by the activity. */
public final class CallNative {
    private CallNative() {}

    public static native void GameResume();

    public static native void GamePause();

    public static native void GameExit();

    /** The native side reads no argument: any call sets the launch flag. */
    public static native void setLaunchFlag(int flag);
}
