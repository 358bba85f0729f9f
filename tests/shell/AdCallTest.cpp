/*
 * Calls the advertisement functions inside a real Java machine and checks both the output and that
 * no local reference or exception is left. EXPECT_EXIT runs callHost in a child process, so each
 * host gets a machine of its own and the exit status carries the result back.
 */
#include <gtest/gtest.h>
#include <jvmti.h>
#include <unistd.h>

#include <array>

#include "engine/Java.h"
#include "shell/AdCall_Jni.h"

namespace {

int countLocalReferences(JavaVM* machine) {
  jvmtiEnv* tools = nullptr;
  machine->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2);
  jvmtiCapabilities needs{};
  // FollowReferences needs this capability.
  needs.can_tag_objects = 1;
  tools->AddCapabilities(&needs);

  jvmtiHeapCallbacks callbacks{};
  callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong,
                                         jlong, jlong, jlong*, jlong*, jint, void* count) -> jint {
    if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++*static_cast<int*>(count);
    // 0 does not descend into the object; the local references are reported as roots anyway.
    return 0;
  };
  int count = 0;
  if (tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE) std::abort();
  return count;
}

// Makes both calls 500 times in a real Java machine, whose complaints go to standard error with the rest.
// A process can have only one machine, so this ends it: with status 0 if the calls left nothing behind.
void callHost(const std::string& host) {
  // EXPECT_EXIT matches standard error alone, so a complaint on standard output would go unseen.
  dup2(STDERR_FILENO, STDOUT_FILENO);
  std::string check = "-Xcheck:jni";
  std::string classPath = "-Djava.class.path=" HOST_DIR "/" + host + ".jar";
  std::array<JavaVMOption, 2> options{{{check.data(), nullptr}, {classPath.data(), nullptr}}};
  JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
  JavaVM* machine = nullptr;
  JNIEnv* env = nullptr;
  // With this variable set, the machine prints a line at its start that would spoil the match.
  unsetenv("JAVA_TOOL_OPTIONS");
  if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) std::abort();
  engine::java::setMachine(machine);

  const int before = countLocalReferences(machine);
  // One reference left by each call would add up to 1000 here.
  for (int call = 0; call < 500; ++call) {
    AdCall_Jni::showFullScreenAd();
    AdCall_Jni::BackButtonClicked();
  }
  _exit(env->ExceptionCheck() == JNI_FALSE && countLocalReferences(machine) == before ? 0 : 1);
}

TEST(AdCallDeathTest, ReachesAHostWhetherItThrowsOrNot) {
  for (const char* host : {"willing", "throwing"}) {
    EXPECT_EXIT(callHost(host), testing::ExitedWithCode(0), "^(IB){500}$") << host;
  }
}

TEST(AdCallDeathTest, SkipsAHostThatLacksTheMethodsOrTheClass) {
  for (const char* host : {"empty", "absent"}) {
    EXPECT_EXIT(callHost(host), testing::ExitedWithCode(0), "^(picture-match: no Java method [^\n]*\n)+$")
        << host;
  }
}

}  // namespace
