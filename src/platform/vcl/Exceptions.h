#pragma once
// The class library's exceptions. Messages are Windows-1252 text.

#include <stdexcept>
#include <string>

namespace vcl {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const { return message_; }
    void SetMessage(std::string message) { message_ = std::move(message); }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// The silent exception: it ends an operation, and the application's
// handler shows nothing for it.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

[[noreturn]] void Abort();

#define ZF_VCL_EXCEPTION(name, base)  \
    class name : public base {        \
    public:                           \
        using base::base;             \
    }

ZF_VCL_EXCEPTION(EInvalidOwner, Exception);
ZF_VCL_EXCEPTION(EComponentError, Exception);
ZF_VCL_EXCEPTION(EInvalidGraphic, Exception);
ZF_VCL_EXCEPTION(EInvalidOperation, Exception);
ZF_VCL_EXCEPTION(EListError, Exception);
ZF_VCL_EXCEPTION(EStringListError, Exception);
ZF_VCL_EXCEPTION(EConvertError, Exception);
ZF_VCL_EXCEPTION(EOutOfResources, Exception);
ZF_VCL_EXCEPTION(EStreamError, Exception);
ZF_VCL_EXCEPTION(EFCreateError, EStreamError);
ZF_VCL_EXCEPTION(EFOpenError, EStreamError);
ZF_VCL_EXCEPTION(EReadError, EStreamError);
ZF_VCL_EXCEPTION(EWriteError, EStreamError);

#undef ZF_VCL_EXCEPTION

// A failed file operation with its DOS error code.
class EInOutError : public Exception {
public:
    EInOutError(std::string message, int errorCode) : Exception(std::move(message)), ErrorCode(errorCode) {}
    int ErrorCode;
};

} // namespace vcl
