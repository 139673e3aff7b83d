#pragma once
// The print progress window: a small borderless box on top of everything
// with the job's text, the page being printed and a bar. Esc asks to cancel
// the job; it cannot be closed until the job lets it.

#include "platform/vcl/Form.h"

#include <cstdint>

namespace vcl {
class TBevel;
class TImage;
class TLabel;
class TPanel;
class TShape;
} // namespace vcl

namespace zafirel {

// The user asked to cancel the job being printed.
inline bool PrintCancel = false;
// The progress window may close.
inline bool PrintMayClose = false;

class T_DruckAnzeige : public vcl::TForm {
public:
    explicit T_DruckAnzeige(vcl::TComponent* owner);
    ~T_DruckAnzeige() override;

    vcl::TPanel* paDruckt = nullptr;
    vcl::TLabel* laDruckt = nullptr;
    vcl::TImage* imDruckt = nullptr;
    vcl::TLabel* laDruckStatus = nullptr;
    vcl::TLabel* laAbbruch = nullptr;
    vcl::TBevel* beBalken = nullptr;
    vcl::TShape* shBalken = nullptr; // Tag: the bar's maximum

    // Below 1 counts as 1.
    void setBalkenMax(int32_t max);
    // Held to 0 .. the maximum.
    void setBalken(int32_t pos);

    void FormShow(vcl::TObject* sender);
    void FormKeyPress(vcl::TObject* sender, char& key);
    void FormCloseQuery(vcl::TObject* sender, bool& canClose);
};

// The bar's width for pos of max in a frame that wide.
int32_t ProgressBarWidth(int32_t pos, int32_t max, int32_t frameWidth);

// The progress window while it exists.
extern T_DruckAnzeige* _DruckAnzeige;

} // namespace zafirel
