package com.vantel.lorimat.jni;

import com.vantel.jni.CallRecord;

/** Framework-level system calls: records each call. */
public final class SystemJni {
    private SystemJni() {}

    public static void exit() { CallRecord.record("lorimat.SystemJni.exit"); }
}
