// The Java conversion host: one worker thread for the rest of the process owns a Java virtual
// machine, loaded from the configured runtime, and converts one file into another with the
// converter's reader for the input name and its writer for the output name. The asking thread
// hands over the two paths and waits, so one conversion runs at a time.
#pragma once

#include <exception>
#include <string>

#include "core/cTypes.h"
#include "core/thread/Runnable.h"

class cStr;
class IEvent;
// The invocation interface's own types (jni.h), declared here so that only the host's source
// needs the JDK's headers.
struct JavaVM_;
struct JNIEnv_;
class _jthrowable;

class JavaVMRun : public Runnable, public PreventCopy {
public:
    static constexpr const char* JVM_CLASS_PATH = "-Djava.class.path=";
    static constexpr const char* JVM_DISABLE_AWT = "-Djava.awt.headless=true";
    static constexpr const char* JVM_VERBOSE_JNI = "-verbose";
    // Leaves SIGINT, SIGTERM and SIGQUIT to the program's own handlers.
    static constexpr const char* JVM_REDUCE_SIGNALS = "-Xrs";
    static constexpr Long _Min_JNI_Version = 0x10006;
    static constexpr const char* _FOLDER_SEPERATOR = ":";
    // The converter's jars, in class-path order.
    static constexpr const char* kJarNames[3] = {"mpxj.jar", "rtfparserkit-1.6.0.jar",
                                                 "poi-3.12-20150511.jar"};

    // Result codes of a conversion: 0 the step ran (the output file tells whether it
    // converted), 1 no Java runtime, 2 JNI version refused, 3 the machine was not created.
    static constexpr Long kResultRan = 0;
    static constexpr Long kResultNoJava = 1;
    static constexpr Long kResultVersionRefused = 2;
    static constexpr Long kResultNotCreated = 3;

    // Converts the file at inputPath into outputPath on the worker (made the first time);
    // blocks until done. Main thread.
    static Long InvokeConvertClass(const cStr* inputPath, const cStr* outputPath);
    // Whether the last conversion's step ran to its end without a failure; an output written by
    // a step that failed may be incomplete.
    static bool LastConversionCompleted();
    // The path of the runtime's virtual machine library in a runtime folder.
    static std::string JVMLibraryPath(const std::string& runtimeFolder);

    void run() override;
    bool InvokeClassConvertingProperly(const std::u16string& input, const std::u16string& output);
    bool LoadVMWinthProperJars();
    bool LoadVM(const std::string& classPath);
    bool CreateVM(void* createFunction, const std::string& classPath);

private:
    JavaVMRun();
    ~JavaVMRun() override;

    std::u16string mInputPath;
    std::u16string mOutputPath;
    JavaVM_* mVM = nullptr;
    JNIEnv_* mEnv = nullptr;
    Long mCommand = 0;
    Long mResultCode = 0;
    bool mCompleted = false;
    IEvent* mDoneEvent = nullptr;
    IEvent* mStartEvent = nullptr;
};

// A failure inside a conversion: the step's message and the Java exception that was pending.
class mpxj_exception : public std::exception {
public:
    mpxj_exception(JNIEnv_* env, const char* message, _jthrowable* pending);
    ~mpxj_exception() override;
    // The message, completed the first time by the Java exception's own message.
    const char* what() const noexcept override;

private:
    mutable _jthrowable* mPending;
    JNIEnv_* mEnv;
    mutable std::string mMessage;
};
