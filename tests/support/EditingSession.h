#pragma once
// Seeded random editing sessions: gestures a user makes through the host's
// own paths (the line and placeholder tools, the point tool, the Object Info
// pane, cursor handles, drags, moves, context menus, deletes and undos) on a
// drawing of ducts, pipes and cable carriers. After each gesture the session
// checks the contracts every gesture keeps: a change of the drawing is made
// in undo steps, the host call that made a request has run it, undoing the
// gesture's steps gives back exactly the document before it, and redoing
// them exactly the document after it. The seed
// alone decides the gestures, so a failing session is played again by its
// seed.
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "TempFolder.h"

// A host with the module, a resource folder of its own holding a steel
// catalogue for ducts, pipes and cable carriers, and a document prepared for
// a session: the disciplines' settings, and symbols with connectors named as
// the defaults of the equipment the point tool places.
class SessionHost {
public:
    SessionHost();
    SessionHost(const SessionHost&) = delete;
    SessionHost& operator=(const SessionHost&) = delete;

    // A new empty document prepared for a session.
    void NewDrawing();

    TempFolder temp;  // made before the engine that is pointed at it
    StandIn::Engine engine;
};

class EditingSession {
public:
    EditingSession(StandIn::Engine& engine, uint32_t seed);

    // Makes `steps` gestures; the first contract broken ends the session and
    // is returned with the gestures that led to it. Empty when every
    // contract held, the save and reopen included.
    std::string Run(int steps);

    // The acts made, one line each.
    const std::vector<std::string>& Log() const { return m_log; }

private:
    // One kept gesture of the session: the document before it, and the
    // undo steps it made (a module may split a gesture into several).
    struct Kept {
        std::string before;
        std::vector<TXString> steps;
        std::string what;
    };

    int Pick(int count);
    template <class T>
    const T& PickOf(const std::vector<T>& items) {
        return items[static_cast<size_t>(Pick(static_cast<int>(items.size())))];
    }
    bool Chance(int percent) { return Pick(100) < percent; }
    RVPoint3D GridPoint(double z);
    RVVector3D GridVector();
    // The module's objects in the active layer, as the user sees them.
    std::vector<StandIn::ObjectId> Objects();

    // The document as the session compares it. Which objects are selected is
    // the user's view of it, changed by clicks without any step. Definitions
    // the host made outside any step (a tool's type defined when chosen) and
    // the identifier counters, which never count back, stay whatever is
    // undone: they are left out.
    std::string State() const;
    // The objects new in `after` that lie in no layer.
    static std::set<int64_t> NewDefinitions(const std::string& before, const std::string& after);
    // One act of the user, checked: false (with `m_failure` set) when a
    // contract broke.
    bool Act(const std::string& what, const std::function<void()>& act);
    // Undoes the gesture's steps, which gives back the document before it,
    // and redoes them, which gives back exactly the document after it.
    bool UndoneAndRedone(const Kept& kept);
    bool ChooseTool(const TXString& tool);
    std::vector<RVPoint3D> RunPoints(double z, int segments);

    // The gestures: each makes one or two acts; false when one broke a contract.
    bool Undo();
    bool LineRun();
    bool PlaceholderRun();
    bool ModeBar();
    bool Place();
    bool PaneEdit();
    bool Handle();
    bool Drag();
    bool Move();
    bool ContextMenu();
    bool Delete();

    bool SaveAndReopenAlike();
    std::string Failure(const std::string& what) const;

    StandIn::Engine& m_engine;
    uint32_t m_seed;
    std::mt19937 m_random;
    std::vector<Kept> m_kept;
    std::set<int64_t> m_outside;  // definitions made outside any step
    std::vector<std::string> m_log;
    std::string m_failure;
};
