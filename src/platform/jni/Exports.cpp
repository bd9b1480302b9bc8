// All that libzestmoor.so exports: the native methods of com.zestmoor.Game, and the host's seven reports.
#include <utility>

#include "ads/NativeCallbacks.h"
#include "engine/Director.h"
#include "engine/input/Input.h"
#include "platform/jni/EmbeddedGame.h"

namespace {

using namespace engine;
using platform::EmbeddedGame;
using platform::toUtf8;

/// As in Game.java.
enum TouchPhase : jint { kDown, kMove, kUp, kCancel };

/// Null before `start` and after `stop`. It is not destroyed at exit, when the host's thread may still be in a frame.
EmbeddedGame* running = nullptr;
// Stays true after `stop`, so a second `start` throws instead of building another game.
bool launched = false;

/// A C++ exception must not unwind through Java's frames.
template <class Work>
void guarded(JNIEnv* env, Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    // JNI forbids FindClass and ThrowNew while an exception is pending, so an earlier one gives
    // way to this one.
    env->ExceptionClear();
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
  }
}

template <class Work>
void whileRunning(JNIEnv* env, Work work) {
  if (running) guarded(env, work);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_zestmoor_Game_start(JNIEnv* env, jclass, jstring resources, jstring saveFolder,
                                                    jstring adServer, jint width, jint height) {
  guarded(env, [&] {
    if (launched) throw std::logic_error("the game runs once to a process");
    // A null adServer selects ZESTMOOR_AD_SERVER, while the other strings become empty when null.
    running = new EmbeddedGame(*env, {.resources = toUtf8(*env, resources),
                                      .saveFolder = toUtf8(*env, saveFolder),
                                      .adServer = adServer ? toUtf8(*env, adServer) : ZESTMOOR_AD_SERVER,
                                      .size = {static_cast<float>(width), static_cast<float>(height)}});
    // Set only after the constructor has returned, so a `start` that failed there may be tried
    // again.
    launched = true;
    running->launch();
  });
}

JNIEXPORT jboolean JNICALL Java_com_zestmoor_Game_frame(JNIEnv* env, jclass, jdouble seconds, jintArray pixels) {
  whileRunning(env, [&] {
    running->update(seconds);
    // Without an array the game still advances, only unseen.
    if (!pixels) return;
    const std::span<const jint> picture = running->draw();
    // Copies the picture, so Java's array outlives the next draw. If the array is too short,
    // nothing is copied and Java gets an ArrayIndexOutOfBoundsException.
    env->SetIntArrayRegion(pixels, 0, static_cast<jsize>(picture.size()), picture.data());
  });
  // False tells the host to bring no more frames: there is no game, or it is quitting.
  return running && !director().isQuitting();
}

JNIEXPORT void JNICALL Java_com_zestmoor_Game_touch(JNIEnv* env, jclass, jint phase, jint finger, jfloat x, jfloat y) {
  whileRunning(env, [&] {
    Input& input = director().input();
    // The host counts y from the top and the engine from the bottom: in a window 680 high, 80
    // becomes 600.
    const Vec2 point{x, director().windowSize().height - y};
    if (phase == kDown) input.touchDown(finger, point);
    if (phase == kMove) input.touchMove(finger, point);
    if (phase == kUp) input.touchUp(finger, point);
    if (phase == kCancel) input.touchCancel(finger);
  });
}

JNIEXPORT void JNICALL Java_com_zestmoor_Game_back(JNIEnv* env, jclass) {
  whileRunning(env, [] { director().input().keyReleased(Key::Back); });
}

JNIEXPORT void JNICALL Java_com_zestmoor_Game_setInBackground(JNIEnv* env, jclass, jboolean background) {
  whileRunning(env, [&] { running->setInBackground(background); });
}

JNIEXPORT void JNICALL Java_com_zestmoor_Game_stop(JNIEnv* env, jclass) {
  whileRunning(env, [] {
    // Commits the store before the game goes. If it is in the background already, this does
    // nothing, as the commit came with that change.
    running->setInBackground(true);
    // `running` is null before the destructor starts, so a native call made from within it finds
    // no game.
    delete std::exchange(running, nullptr);
  });
}

// The host may declare these static or not.
#define HOST_REPORT(Class, method)                                                       \
  JNIEXPORT void JNICALL Java_com_zestmoor_ad_##Class##_##method(JNIEnv* env, jobject) { \
    whileRunning(env, [] { game::runNativeCallback(#method); });                         \
  }

// The first line defines Java_com_zestmoor_ad_ADRewardVideoView_onRewardVideoClose, which passes
// on "onRewardVideoClose". The class name is not passed, so method names must differ between
// classes to be told apart.
HOST_REPORT(ADRewardVideoView, onRewardVideoClose)
HOST_REPORT(ADRewardVideoView, onRewardVideoCloseComplete)
HOST_REPORT(ADRewardVideoView, onRewardVideoSuccess)
HOST_REPORT(ADBannerView, onBannerSuccess)
HOST_REPORT(ADOpenView, onOpenSuccess)
HOST_REPORT(ADOpenView, onOpenFail)
HOST_REPORT(ADOpenView, onOpenEnd)

}  // extern "C"
