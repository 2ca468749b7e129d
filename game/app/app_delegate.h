// AppDelegate: the application object. The host creates one per process, launches it once the view
// exists, reports background and foreground, and destroys it at exit (which runs the shutdown path).
// The switches and the screen size it sets are AppState's; the tables it frees at exit are DataTables'.
#pragma once

// Design resolution policy 3: the design height fills the screen, the width follows its aspect ratio.
inline int resolutionPolicy = 3;
inline constexpr unsigned DESIGN_WIDTH = 1024;
inline constexpr unsigned DESIGN_HEIGHT = 768;
inline constexpr const char* APP_WINDOW_TITLE = "Vormak Game";

struct SurfaceAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

class AppDelegate {
public:
    AppDelegate() = default;
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    static SurfaceAttributes surfaceAttributes() { return {}; }

    // The start-up sequence; always succeeds.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // The shutdown path; runs once, from the destructor at the latest.
    void exitAppHandler();

private:
    bool launched_ = false;
    bool exited_ = false;
};
