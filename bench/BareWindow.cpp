// The smallest program of the class library that the whole-process start-up
// benchmark sets beside the atlas program: the same backends chosen the same
// way, one empty form made as the main form, shown and run through the
// application's message loop until its script ends it (the benchmark's script
// quits at the first idle moment, as the program's own start does).

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Form.h"

int main()
{
    zf::headless::InstallHeadlessBackend();
    vcl::TApplication* app = vcl::Application();
    vcl::TForm* form = nullptr;
    app->CreateForm(form);
    form->SetBounds(100, 100, 640, 480);
    app->Run();
    return 0;
}
