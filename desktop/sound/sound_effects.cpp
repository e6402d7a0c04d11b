// The cues played through the sound server's own library (PulseAudio's, which PipeWire also
// serves). Built as a module of its own, loaded only when the game is started with sound, so
// that a silent game loads no audio library. The stored files' samples go straight to one
// stream kept open: no decoder, no media framework and the network layer it brings, which cost
// the idle game 2.7 MB.
#include "form/cues.h"
#include "sound/cues.h"

#include <QFile>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <array>
#include <cstdio>

namespace {

// The shared table names a file for every cue, in the order of form::Cue.
static_assert(std::size(sounds::Sounds) == std::size_t(form::Cue::Wrong) + 1);

// The samples of a stored cue file: what follows its 44-byte header (sounds::wavFile).
constexpr qsizetype WavHeader = 44;

class SoundEffects final : public form::SoundSink {
public:
    SoundEffects() : loop(pa_threaded_mainloop_new()) {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            QFile file(QString(":/sounds/") + QLatin1String(sounds::Sounds[i].file));
            if (file.open(QIODevice::ReadOnly))
                samples[i] = file.readAll().mid(WavHeader);
        }
    }

    ~SoundEffects() override {
        pa_threaded_mainloop_stop(loop);
        if (stream) {
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
        if (context) {
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        pa_threaded_mainloop_free(loop);
    }

    // Connects to the sound server and opens the stream, waiting for both (at the module's
    // load, once the window is on the screen); false where there is no server to play on.
    bool open() {
        pa_threaded_mainloop_lock(loop);
        context = pa_context_new(pa_threaded_mainloop_get_api(loop), "My Pabu");
        pa_context_set_state_callback(context, &SoundEffects::signal, loop);
        const bool ready =
            pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
            pa_threaded_mainloop_start(loop) >= 0 && settled() && openStream();
        pa_threaded_mainloop_unlock(loop);
        return ready;
    }

    // The cue still playing stops where it is; the new one starts from its beginning.
    void play(form::Cue cue) override {
        const QByteArray& cueSamples = samples[std::size_t(cue)];
        pa_threaded_mainloop_lock(loop);
        if (pa_stream_get_state(stream) == PA_STREAM_READY) {
            if (pa_operation* flushed = pa_stream_flush(stream, nullptr, nullptr))
                pa_operation_unref(flushed);
            pa_stream_write(stream, cueSamples.constData(), std::size_t(cueSamples.size()), nullptr,
                            0, PA_SEEK_RELATIVE);
        }
        pa_threaded_mainloop_unlock(loop);
    }

private:
    static void signal(pa_context*, void* loop) {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
    }
    static void streamSignal(pa_stream*, void* loop) {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
    }

    // Waits, the loop locked, until the context is ready or has failed.
    bool settled() {
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY)
                return true;
            if (!PA_CONTEXT_IS_GOOD(state))
                return false;
            pa_threaded_mainloop_wait(loop);
        }
    }

    // A mono 16-bit stream that plays whatever is written at once (no prebuffering), and plays
    // silence between cues.
    bool openStream() {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, std::uint32_t(sounds::SampleRate), 1};
        stream = pa_stream_new(context, "cues", &spec, nullptr);
        if (!stream)
            return false;
        pa_stream_set_state_callback(stream, &SoundEffects::streamSignal, loop);
        const std::uint32_t any = std::uint32_t(-1);
        const pa_buffer_attr buffer{any, any, 0, any, any};
        if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr,
                                       nullptr) < 0)
            return false;
        for (;;) {
            const pa_stream_state_t state = pa_stream_get_state(stream);
            if (state == PA_STREAM_READY)
                return true;
            if (!PA_STREAM_IS_GOOD(state))
                return false;
            pa_threaded_mainloop_wait(loop);
        }
    }

    pa_threaded_mainloop* loop;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    std::array<QByteArray, std::size(sounds::Sounds)> samples; // by form::Cue
};

} // namespace

// Null when there is nowhere to play: the game then plays on silently.
extern "C" Q_DECL_EXPORT form::SoundSink* mypabuSoundEffects() {
    auto* effects = new SoundEffects;
    if (effects->open())
        return effects;
    delete effects;
    std::fputs("mypabu: no audio device; playing without sound\n", stderr);
    return nullptr;
}
