#pragma once
// Scenes by name and build index. `Scene` is a value handle; the engine owns the objects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    // Every object of the scene in creation order; destroyed slots are null until the end of the frame.
    std::vector<std::unique_ptr<GameObject>> objects;
    ~SceneData();
};

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    int buildIndex() const;
    int handle() const { return handle_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }
    bool operator==(const Scene& other) const { return handle_ == other.handle_; }

private:
    int handle_ = 0;
};

enum class LoadSceneMode { Single, Additive };

// A background load: progress rises to 0.9 over a few frames and holds there until `allowSceneActivation`;
// the scene then activates at the end of a frame and `isDone` turns true.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Action<AsyncOperation&> completed;

private:
    friend class SceneManager;
    friend class Engine;
    std::string sceneName_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Registers a scene under its name; build indices follow the order of registration. Re-registering a name
    // replaces its builder and keeps its index.
    static int RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static int sceneCountInBuildSettings();
    static std::string GetSceneNameByBuildIndex(int buildIndex);

    // Takes effect at the end of the current frame; code after the call still runs. Unknown names are logged.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static void UnloadScene(const Scene& scene);

    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);
    static Scene GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene GetSceneAt(int index);

    static inline Event<Scene, LoadSceneMode> sceneLoaded;
    static inline Event<Scene> sceneUnloaded;
    static inline Event<Scene, Scene> activeSceneChanged;

    struct Registered {
        std::string name;
        Builder builder;
    };
    static const std::vector<Registered>& registered();

private:
    static std::vector<Registered>& Registry();
};

}  // namespace engine
