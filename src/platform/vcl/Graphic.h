#pragma once
// TGraphic: a picture that a canvas can draw (a bitmap, an icon), read from
// and written to streams and files.

#include "platform/vcl/Object.h"

#include "platform/kernel/WinTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace vcl {

class TCanvas;
class TStream;

class TGraphic : public TObject {
public:
    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetWidth(int width) = 0;
    virtual void SetHeight(int height) = 0;

    // From the stream's position to its end; EInvalidGraphic for data that
    // is not a picture of the kind, and the graphic is then unchanged.
    virtual void LoadFromStream(TStream& stream) = 0;
    virtual void SaveToStream(TStream& stream) = 0;
    void LoadFromFile(const std::string& fileName);
    // Whole or not at all: a failed write keeps the old file.
    void SaveToFile(const std::string& fileName);

    // A copy of the same kind.
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

    std::function<void(TObject*)> OnChange;

protected:
    friend class TCanvas;
    // Draws the whole picture into r of the canvas, stretched to fit.
    virtual void Draw(TCanvas& canvas, const win::RECT& r) = 0;
    void Changed();

private:
    bool modified_ = false;
};

} // namespace vcl
