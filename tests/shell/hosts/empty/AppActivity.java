package org.quorvant.cpp;

public final class AppActivity {}
