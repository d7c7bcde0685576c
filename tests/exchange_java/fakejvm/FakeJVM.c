/* A stand-in runtime library whose virtual machine is never created: JNI_CreateJavaVM answers
   the code named by VANTREL_FAKE_JVM_RESULT and counts its calls. */
#include <stdlib.h>

int vantrel_fake_jvm_calls = 0;

int JNI_CreateJavaVM(void** vm, void** env, void* args) {
    (void)args;
    ++vantrel_fake_jvm_calls;
    *vm = 0;
    *env = 0;
    const char* result = getenv("VANTREL_FAKE_JVM_RESULT");
    return result ? atoi(result) : -1;
}
