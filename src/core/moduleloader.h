#pragma once

#include <QObject>
#include <QString>

// The parts that only some uses need (the network transfers, the video, the help engine,
// printing, archive unpacking) are Qt plugins of their own in the program's module folder,
// loaded when first needed and kept loaded for the rest of the run. Each is reached through a
// small interface declared in the layer below its users (Q_DECLARE_INTERFACE).
class ModuleLoader
{
public:
    // One module: its file in the module folder and its German name for messages.
    struct Module
    {
        const char *file;   // "libtarvolo-network.so"
        const char *german; // "Netzwerk"
    };

    // The module folder of a program file: installed, the library folder reached from the
    // program's bin/ folder (lib/tarvolo/modules under the prefix); in the build tree and in a
    // plain copy, the folder "modules" beside the program.
    static QString folderFor(const QString &programFile);
    // Where modules are loaded from; until setFolder, that of the running executable.
    static QString folder();
    // The start-up names the folder of its program file; tests name the build tree's.
    static void setFolder(const QString &folder);

    // Loads the module on the first call, from any thread (once per process), and returns its
    // root object; nullptr when it cannot be loaded, with a German message naming it in error.
    static QObject *instance(const Module &module, QString *error = nullptr);

    template <class Interface>
    static Interface *load(const Module &module, QString *error = nullptr)
    {
        QObject *root = instance(module, error);
        auto *found = qobject_cast<Interface *>(root);
        if (root && !found && error)
            *error = wrongKind(module);
        return found;
    }

    // Whether the module is loaded in this process (tests, the start-up measurement).
    static bool isLoaded(const Module &module);

private:
    static QString wrongKind(const Module &module);
};
