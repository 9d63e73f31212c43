package com.vantel.jni;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** What the native side called, and the answers a test has set. Thread-safe. */
public final class CallRecord {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> strings = new HashMap<>();
    private static final Map<String, Boolean> bools = new HashMap<>();
    private static String throwingMethod = "";

    private CallRecord() {}

    /** Records "Class.method arg|arg"; throws when the test asked this method to throw. */
    public static synchronized void record(String method, String... args) {
        calls.add(args.length == 0 ? method : method + " " + String.join("|", args));
        if (method.equals(throwingMethod)) throw new IllegalStateException(method + " fails");
    }

    static synchronized String string(String method, String fallback) {
        return strings.containsKey(method) ? strings.get(method) : fallback;
    }

    static synchronized boolean bool(String method) {
        Boolean value = bools.get(method);
        return value != null && value;
    }

    public static synchronized String[] take() {
        String[] result = calls.toArray(new String[0]);
        calls.clear();
        return result;
    }

    public static synchronized void answer(String method, String value) { strings.put(method, value); }

    public static synchronized void answerBool(String method, boolean value) { bools.put(method, value); }

    public static synchronized void throwFrom(String method) { throwingMethod = method; }

    public static synchronized void reset() {
        calls.clear();
        strings.clear();
        bools.clear();
        throwingMethod = "";
    }

    /** Live threads with this name (threads the native side attached are named by it). */
    public static int liveThreads(String name) {
        int count = 0;
        for (Thread thread : Thread.getAllStackTraces().keySet()) {
            if (thread.getName().equals(name)) count++;
        }
        return count;
    }
}
