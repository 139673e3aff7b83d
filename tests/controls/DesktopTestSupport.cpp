// The private X server and the tests' own connection to it, shared with these tests.
#include "platform/backend/SdlXServer.cpp"
