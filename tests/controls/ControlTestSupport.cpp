// The class library's control-test fixture (a host window, input, the
// virtual clock), shared with these tests.
#include "platform/vcl/ControlTestSupport.cpp"
