#pragma once
// A window that stands in for the main window: it takes the viewer commands
// the program's other windows send to MainHandle and keeps them in order.

#include "windows/StartupState.h"
#include "windows/ViewerCommand.h"

#include "platform/vcl/Form.h"

#include <memory>
#include <vector>

namespace zafirel::test {

struct TSentCommand {
    win::WPARAM WParam;
    win::LPARAM LParam;
    friend bool operator==(const TSentCommand&, const TSentCommand&) = default;
};

class ViewerCommandReceiver {
public:
    ViewerCommandReceiver() : window_(std::make_unique<vcl::TForm>(nullptr))
    {
        window_->SetMessageHandler(WM_VIEWERCOMMAND, [this](vcl::TMessage& msg) {
            Sent.push_back({msg.WParam, msg.LParam});
            msg.Result = 0;
        });
        MainHandle = window_->Handle();
    }
    ~ViewerCommandReceiver() { MainHandle = nullptr; }
    ViewerCommandReceiver(const ViewerCommandReceiver&) = delete;
    ViewerCommandReceiver& operator=(const ViewerCommandReceiver&) = delete;

    std::vector<TSentCommand> Sent;

private:
    std::unique_ptr<vcl::TForm> window_;
};

} // namespace zafirel::test
