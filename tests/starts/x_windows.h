#pragma once

#include "shell/sigpipe_blocked.h"

#include <QtGlobal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace sansu::test {

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The top-level windows of process `pid` on screen, asked through a
// connection of its own that leaves again (a held one would keep the server
// from ever resetting). None also when the server cut the connection off.
// With `close`, each is asked to close, as a close box asks
// (WM_DELETE_WINDOW).
inline std::vector<xcb_window_t> WindowsOf(qint64 pid, bool close = false)
{
    const SigpipeBlocked cutOff;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    std::vector<xcb_window_t> shown;
    const auto atom = [c](const char* name) {
        const Owned<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        const Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &std::free);
        if (pidAtom != XCB_ATOM_NONE && tree) {
            const xcb_window_t* windows = xcb_query_tree_children(tree.get());
            for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
                const Owned<xcb_get_property_reply_t> owner(
                    xcb_get_property_reply(c, xcb_get_property(c, 0, windows[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                                           nullptr),
                    &std::free);
                if (!owner || xcb_get_property_value_length(owner.get()) != 4
                    || *static_cast<const quint32*>(xcb_get_property_value(owner.get())) != pid)
                    continue;
                const Owned<xcb_get_window_attributes_reply_t> attributes(
                    xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, windows[i]), nullptr), &std::free);
                if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                    shown.push_back(windows[i]);
            }
        }
        if (close) {
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.type = atom("WM_PROTOCOLS");
            event.data.data32[0] = atom("WM_DELETE_WINDOW");
            event.data.data32[1] = XCB_CURRENT_TIME;
            // Each waited for: a request still on its way when the
            // connection leaves may be dropped with it.
            for (const xcb_window_t w : shown) {
                event.window = w;
                std::free(xcb_request_check(
                    c, xcb_send_event_checked(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event))));
            }
        }
    }
    xcb_disconnect(c);
    return shown;
}

} // namespace sansu::test
