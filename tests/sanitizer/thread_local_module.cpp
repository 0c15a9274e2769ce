// A library loaded at run time whose thread-local block is as small as malloc's smallest.
thread_local long g_Pair[2];

extern "C" long* TouchPair() { return g_Pair; }
