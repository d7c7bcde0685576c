/*
 * Passes two paths from the calling thread to a worker, which starts the Java virtual machine at
 * its first conversion and drives the mpxj classes through JNI. The threads take turns on shared
 * members without a lock: the caller fills in paths and command and signals the start event, the
 * worker stores the outcome and signals the done event. The runtime library is probed on the
 * calling thread before the hand-over, while the machine is created and used on the worker,
 * because a JNIEnv is valid only on its own thread. Built without VANTREL_HAVE_JNI, a conversion
 * just reports that there is no Java.
 */
#include "exchange/mpx/JavaVMRun.h"

#include <dlfcn.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "core/thread/ThreadBase.h"
#include "exchange/mpx/MPXSettings.h"

#if defined(VANTREL_HAVE_JNI)
#include <jni.h>
#endif

namespace {

// The one host of the process: made by the first conversion and never destroyed, since a
// virtual machine cannot be created twice in one process.
JavaVMRun* sJavaVMRunInstance = nullptr;
// The runtime's library, loaded by the first probe that found it and kept for the process.
void* sJavaVMRunLibrary = nullptr;
// The result of a failed creation: a second creation in the same process cannot succeed, so
// later conversions get it at once.
Long sJavaVMRunFailedCode = 0;

// Follows symbolic links, so a link to a regular file counts; a path that cannot be examined
// counts as no file.
bool JavaVMRunIsFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// "Java is installed": the configured runtime's library is there and loads.
[[maybe_unused]] bool JavaVMRunProbe() {
    // Once the library is loaded, a changed runtime setting has no effect until the program
    // restarts.
    if (sJavaVMRunLibrary) return true;
    const std::string path = JavaVMRun::JVMLibraryPath(JavaRuntimeFolder_FromSettings());
    if (!JavaVMRunIsFile(path)) {
        W_Bug(("JavaVMRun: no Java runtime library at " + path).c_str());
        return false;
    }
    // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, and not at a later
    // call. RTLD_LOCAL keeps the library's symbols out of global lookup, so LoadVM has to ask this
    // handle for the creation function.
    sJavaVMRunLibrary = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!sJavaVMRunLibrary) {
        const char* why = ::dlerror();
        W_Bug(
            ("JavaVMRun: the Java runtime library does not load: " + std::string(why ? why : path)).c_str());
        return false;
    }
    return true;
}

// The virtual machine takes the encoding of file names from the environment's locale when it
// starts: with one that is not UTF-8 a path or class path with other than ASCII characters would
// not be found. For the creation only, the character type is made UTF-8; the program's own
// locale is put back afterwards, since the machine sets the process locale from the environment.
class JavaVMRunLocaleGuard {
public:
    JavaVMRunLocaleGuard() {
        // Copied, because a later setlocale call may overwrite the string returned here.
        if (const char* current = std::setlocale(LC_ALL, nullptr)) mSaved = current;
        if (EnvironmentIsUTF8()) return;
        // The optional tells an unset LC_ALL, which is removed again afterwards, from one set to
        // an empty text, which is put back as such. LC_ALL outranks LC_CTYPE and LANG, so
        // overriding it alone is enough.
        if (const char* all = std::getenv("LC_ALL")) mSavedAll = std::string(all);
        ::setenv("LC_ALL", "C.UTF-8", 1);
        mChanged = true;
    }
    ~JavaVMRunLocaleGuard() {
        if (mChanged) {
            if (mSavedAll)
                ::setenv("LC_ALL", mSavedAll->c_str(), 1);
            else
                ::unsetenv("LC_ALL");
        }
        if (!mSaved.empty()) std::setlocale(LC_ALL, mSaved.c_str());
    }
    JavaVMRunLocaleGuard(const JavaVMRunLocaleGuard&) = delete;
    JavaVMRunLocaleGuard& operator=(const JavaVMRunLocaleGuard&) = delete;

private:
    static bool EnvironmentIsUTF8() {
        // Reads the environment's choice without touching the process locale. With LC_ALL unset
        // and LC_CTYPE or LANG naming an installed UTF-8 locale, the codeset is "UTF-8" and
        // nothing is overridden; a locale that is not installed gives null and counts as not
        // UTF-8.
        locale_t loc = ::newlocale(LC_CTYPE_MASK, "", locale_t(0));
        if (!loc) return false;
        const char* codeset = ::nl_langinfo_l(CODESET, loc);
        // Compared before loc is freed, because the codeset text may belong to it.
        const bool utf8 =
            codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
        ::freelocale(loc);
        return utf8;
    }

    std::string mSaved;
    std::optional<std::string> mSavedAll;
    bool mChanged = false;
};

// The text's UTF-16 units as they are: the machine takes them so.
[[maybe_unused]] std::u16string JavaVMRunUnits(const cStr* text) {
    std::u16string units;
    if (!text) return units;
    units.reserve(size_t(text->Str_Length()));
    for (Long i = 0; i < text->Str_Length(); ++i) units.push_back(char16_t(text->Str_Chr_At_Pos(i)));
    return units;
}

}  // namespace

// Trailing slashes are dropped first: "/opt/jdk//" gives "/opt/jdk/lib/server/libjvm.so". A lone
// "/" is kept.
std::string JavaVMRun::JVMLibraryPath(const std::string& runtimeFolder) {
    std::string folder = runtimeFolder;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder + "/lib/server/libjvm.so";
}

JavaVMRun::JavaVMRun() {
    mDoneEvent = ThreadFactory::createWaitableEvent();
    mStartEvent = ThreadFactory::createWaitableEvent();
    // The destructor does not run for a constructor that throws, so whichever event was made is
    // deleted here; deleting the null one does nothing.
    if (!mDoneEvent || !mStartEvent) {
        delete mDoneEvent;
        delete mStartEvent;
        throw ThreadException("MPEvent::MPEvent: failed to create event");
    }
}

JavaVMRun::~JavaVMRun() {
    delete mDoneEvent;
    delete mStartEvent;
}

// False before the first conversion. A call answered from the stored failure code leaves it false
// as well, since the conversion that failed had cleared it.
bool JavaVMRun::LastConversionCompleted() { return sJavaVMRunInstance && sJavaVMRunInstance->mCompleted; }

Long JavaVMRun::InvokeConvertClass(const cStr* inputPath, const cStr* outputPath) {
#if !defined(VANTREL_HAVE_JNI)
    (void)inputPath;
    (void)outputPath;
    W_Bug("JavaVMRun: built without the Java invocation interface");
    return kResultNoJava;
#else
    if (sJavaVMRunFailedCode != 0) return sJavaVMRunFailedCode;
    if (!sJavaVMRunInstance) {
        try {
            auto* instance = new JavaVMRun;
            try {
                instance->create();
            } catch (...) {
                delete instance;
                throw;
            }
            // Stored only after create() has returned, so a worker that failed to start leaves the
            // pointer null and the next call tries again.
            sJavaVMRunInstance = instance;
        } catch (const ThreadException& e) {
            W_Bug(("JavaVMRun: " + e.message()).c_str());
            return kResultNotCreated;
        }
    }
    JavaVMRun& run = *sJavaVMRunInstance;
    // The worker is waiting on the start event at this point, so its members may be written until
    // the signal below.
    run.mInputPath = JavaVMRunUnits(inputPath);
    run.mOutputPath = JavaVMRunUnits(outputPath);
    run.mResultCode = kResultRan;
    run.mCompleted = false;
    // Returns without a signal, so the worker simply goes on waiting. This result is not
    // remembered: a later call probes again and can succeed once the runtime is in place.
    if (!run.mVM && !JavaVMRunProbe()) return kResultNoJava;
    run.mCommand = 2;
    run.mStartEvent->signal();
    run.mDoneEvent->wait();
    // The waiting side resets the event; left signalled, it would let the next conversion return
    // before the worker had finished.
    run.mDoneEvent->reset();
    // Only a failed creation is final. A missing jar leaves the code at kResultRan with mCompleted
    // false, so the next call looks for the jars again.
    if (run.mResultCode == kResultVersionRefused || run.mResultCode == kResultNotCreated)
        sJavaVMRunFailedCode = run.mResultCode;
    return run.mResultCode;
#endif
}

void JavaVMRun::run() {
    mStartEvent->wait();
    mStartEvent->reset();
    // Command 2 converts, 0 ends the loop, and another value is merely acknowledged. The done
    // event is signalled after mCompleted is written, so the caller reads a finished result.
    while (mCommand != 0) {
        if (mCommand == 2) mCompleted = InvokeClassConvertingProperly(mInputPath, mOutputPath);
        mDoneEvent->signal();
        mStartEvent->wait();
        mStartEvent->reset();
    }
}

bool JavaVMRun::LoadVMWinthProperJars() {
    // False also means that the machine is already running, so the caller tests mVM and mEnv and
    // not this answer.
    if (mVM || mEnv) return false;
    const std::string folder = JavaJarFolder_FromSettings();
    std::string classPath;
    // The loop goes on after a missing jar, so that one attempt logs all the missing ones.
    bool complete = true;
    for (const char* jar : kJarNames) {
        const std::string path = folder + jar;
        if (!JavaVMRunIsFile(path)) {
            W_Bug(("JavaVMRun: jar missing: " + path + " (Java folder " + folder + ")").c_str());
            complete = false;
        }
        // The separator goes before each jar but the first: a folder "/opt/j/" gives
        // "/opt/j/mpxj.jar:/opt/j/rtfparserkit-1.6.0.jar:" and then the third path.
        if (!classPath.empty()) classPath += _FOLDER_SEPERATOR;
        classPath += path;
    }
    if (!complete) return false;
    try {
        return LoadVM(classPath);
    } catch (...) {
        // An exception passed on from here would leave run() before the done event is signalled,
        // which the caller is waiting for.
        W_Bug("No Loaded JavaVM");
        return false;
    }
}

bool JavaVMRun::LoadVM(const std::string& classPath) {
    if (mVM || mEnv) return false;
    if (!sJavaVMRunLibrary) return false;
    void* create = ::dlsym(sJavaVMRunLibrary, "JNI_CreateJavaVM");
    return CreateVM(create, classPath);
}

#if defined(VANTREL_HAVE_JNI)

bool JavaVMRun::CreateVM(void* createFunction, const std::string& classPath) {
    if (!createFunction) return false;
    using CreateFn = jint (*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<CreateFn>(createFunction);
    // These strings own the characters the options point to, so the list must be complete before
    // the pointers are taken and must outlive the creation call.
    std::vector<std::string> texts = {std::string(JVM_CLASS_PATH) + classPath, JVM_DISABLE_AWT,
                                      JVM_REDUCE_SIGNALS};
#if !defined(NDEBUG)
    if (BUG_Inited()) texts.push_back(JVM_VERBOSE_JNI);
#endif
    std::vector<JavaVMOption> options(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        options[i].optionString = texts[i].data();
        options[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args;
    // 0x10006 is JNI 1.6, the major number in the upper 16 bits and the minor one in the lower. A
    // machine that does not support it answers JNI_EVERSION.
    args.version = jint(_Min_JNI_Version);
    args.nOptions = jint(options.size());
    args.options = options.data();
    // Lets a runtime that does not know an option starting with "-X", such as JVM_REDUCE_SIGNALS,
    // start all the same.
    args.ignoreUnrecognized = JNI_TRUE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jint status;
    {
        JavaVMRunLocaleGuard locale;
        status = create(&vm, reinterpret_cast<void**>(&env), &args);
    }
    if (status == JNI_OK && vm && env) {
        // Creation attaches the calling thread, and env serves that thread alone; later
        // conversions therefore have to run on the same worker.
        mVM = vm;
        mEnv = env;
        return true;
    }
    W_Bug("JavaVMRun: JNI_CreateJavaVM failed: ", Long(status));
    // JNI_EVERSION becomes 2 and any other failure, such as JNI_ENOMEM, becomes 3;
    // InvokeConvertClass keeps either for the rest of the process.
    mResultCode = status == JNI_EVERSION ? kResultVersionRefused : kResultNotCreated;
    return false;
}

namespace {

// A pending exception or a null result ends the conversion with the step's message.
template <class T>
T JavaVMRunCheck(JNIEnv* env, T value, const char* message) {
    // A failed lookup returns null and usually leaves an exception pending as well. The exception
    // is handed on still pending; what() clears it when it fetches the Java message.
    jthrowable pending = env->ExceptionOccurred();
    if (pending || !value) throw mpxj_exception(env, message, pending);
    return value;
}

}  // namespace

bool JavaVMRun::InvokeClassConvertingProperly(const std::u16string& input, const std::u16string& output) {
    // Does nothing once the machine exists; after a failure both pointers are still null and the
    // next line gives up.
    LoadVMWinthProperJars();
    if (!mVM || !mEnv) return false;
    JNIEnv* env = mEnv;
    // The worker never returns to Java, so the local references of a conversion are freed with
    // a frame of their own.
    if (env->PushLocalFrame(32) != 0) {
        // A failed PushLocalFrame leaves an OutOfMemoryError pending and no frame to pop.
        env->ExceptionClear();
        return false;
    }
    bool ok = false;
    try {
        // The casts below pass the UTF-16 units through unconverted, which needs equal unit sizes.
        // NewString takes a length, so no terminator is needed.
        static_assert(sizeof(jchar) == sizeof(char16_t));
        jstring in = JavaVMRunCheck(
            env, env->NewString(reinterpret_cast<const jchar*>(input.data()), jsize(input.size())),
            "object_input is null");
        jstring out = JavaVMRunCheck(
            env, env->NewString(reinterpret_cast<const jchar*>(output.data()), jsize(output.size())),
            "object_output is null");
        // With no Java method on the stack, FindClass uses the system class loader, which searches
        // the class path given at creation.
        jclass readerUtility = JavaVMRunCheck(env, env->FindClass("net/sf/mpxj/reader/ProjectReaderUtility"),
                                              "class_ProjectReaderUtility is null");
        jclass writerUtility = JavaVMRunCheck(env, env->FindClass("net/sf/mpxj/writer/ProjectWriterUtility"),
                                              "class_ProjectWriterUtility is null");
        jclass readerClass = JavaVMRunCheck(env, env->FindClass("net/sf/mpxj/reader/ProjectReader"),
                                            "class_ProjectReader is null");
        jclass writerClass = JavaVMRunCheck(env, env->FindClass("net/sf/mpxj/writer/ProjectWriter"),
                                            "class_ProjectWriter is null");
        JavaVMRunCheck(env, env->FindClass("net/sf/mpxj/ProjectFile"), "class_ProjectFile is null");
        jmethodID getReader =
            JavaVMRunCheck(env,
                           env->GetStaticMethodID(readerUtility, "getProjectReader",
                                                  "(Ljava/lang/String;)Lnet/sf/mpxj/reader/ProjectReader;"),
                           "method_getProjectReader is null");
        jmethodID getWriter =
            JavaVMRunCheck(env,
                           env->GetStaticMethodID(writerUtility, "getProjectWriter",
                                                  "(Ljava/lang/String;)Lnet/sf/mpxj/writer/ProjectWriter;"),
                           "method_getProjectWriter is null");
        jmethodID read = JavaVMRunCheck(
            env, env->GetMethodID(readerClass, "read", "(Ljava/lang/String;)Lnet/sf/mpxj/ProjectFile;"),
            "method_read is null");
        jmethodID write = JavaVMRunCheck(
            env, env->GetMethodID(writerClass, "write", "(Lnet/sf/mpxj/ProjectFile;Ljava/lang/String;)V"),
            "method_write is null");
        jobject reader = JavaVMRunCheck(env, env->CallStaticObjectMethod(readerUtility, getReader, in),
                                        "object_reader is null");
        jobject project =
            JavaVMRunCheck(env, env->CallObjectMethod(reader, read, in), "object_projectFile is null");
        // The writer is asked for only after the project has been read, so an unreadable input
        // fails before anything is written.
        jobject writer = JavaVMRunCheck(env, env->CallStaticObjectMethod(writerUtility, getWriter, out),
                                        "object_writer is null");
        env->CallVoidMethod(writer, write, project, out);
        // A void call has no result to test, so the pending exception is the only sign of failure.
        if (jthrowable pending = env->ExceptionOccurred())
            throw mpxj_exception(env, "Java Exception", pending);
        ok = true;
    } catch (const mpxj_exception& e) {
        // Has to come before the frame is popped: what() still calls into Java with the exception
        // object, which is a local reference of this frame.
        W_Bug(e.what());
    }
    // The machine takes no further call while an exception is pending.
    env->ExceptionClear();
    env->PopLocalFrame(nullptr);
    return ok;
}

mpxj_exception::mpxj_exception(JNIEnv_* env, const char* message, _jthrowable* pending)
    : mPending(pending), mEnv(env), mMessage(message ? message : "") {}

mpxj_exception::~mpxj_exception() = default;

const char* mpxj_exception::what() const noexcept {
    if (mPending && mEnv) {
        JNIEnv* env = mEnv;
        jthrowable pending = mPending;
        // Cleared so that a second call returns the finished text without touching a reference
        // that may be gone by then.
        mPending = nullptr;
        // JNI allows hardly any call while an exception is pending; the local reference stays
        // valid after the clearing.
        env->ExceptionClear();
        std::string text;
        if (jclass cls = env->GetObjectClass(pending)) {
            jmethodID getMessage = env->GetMethodID(cls, "getMessage", "()Ljava/lang/String;");
            if (getMessage && !env->ExceptionCheck()) {
                auto message = static_cast<jstring>(env->CallObjectMethod(pending, getMessage));
                if (env->ExceptionCheck()) env->ExceptionClear();
                // getMessage may return null or throw; the text then stays empty and only the
                // "JavaException:" heading is added.
                if (message) {
                    if (const char* chars = env->GetStringUTFChars(message, nullptr)) {
                        text = chars;
                        env->ReleaseStringUTFChars(message, chars);
                    }
                    env->DeleteLocalRef(message);
                }
            }
            env->ExceptionClear();
            env->DeleteLocalRef(cls);
        }
        env->ExceptionClear();
        try {
            mMessage += "\nJavaException:\n" + text;
        } catch (...) {}
    }
    return mMessage.c_str();
}

#else

bool JavaVMRun::CreateVM(void*, const std::string&) { return false; }
bool JavaVMRun::InvokeClassConvertingProperly(const std::u16string&, const std::u16string&) { return false; }
mpxj_exception::mpxj_exception(JNIEnv_* env, const char* message, _jthrowable* pending)
    : mPending(pending), mEnv(env), mMessage(message ? message : "") {}
mpxj_exception::~mpxj_exception() = default;
const char* mpxj_exception::what() const noexcept { return mMessage.c_str(); }

#endif
