/* A minimal X session manager for the end-to-end tests: it accepts one client over XSMP and, on
 * SIGUSR1, asks it to save (SaveYourself: save type Both, no shutdown, no interaction), as a desktop
 * session does before it logs out or when it checkpoints.
 *
 *   session_manager DIR
 *
 * DIR receives, each written whole: "address" (the value for SESSION_MANAGER) once it listens,
 * "registered" once a client has registered, and "saved" once that client has answered the save
 * request with SaveYourselfDone (its content "1" for success). It runs until killed. Only local
 * connections are offered and accepted.
 */
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <unistd.h>

static const char* dir;
static volatile sig_atomic_t saveAsked;
static SmsConn client;
static int registered;

static void writeFile(const char* name, const char* text) {
    char path[4096], temporary[4096];
    snprintf(path, sizeof path, "%s/%s", dir, name);
    snprintf(temporary, sizeof temporary, "%s/.%s.tmp", dir, name);
    FILE* f = fopen(temporary, "w");
    if (!f || fputs(text, f) < 0 || fclose(f) != 0 || rename(temporary, path) != 0) {
        perror("session_manager: cannot write a file");
        exit(1);
    }
}

static void onUsr1(int sig) {
    (void)sig;
    saveAsked = 1;
}

static Status registerClient(SmsConn conn, SmPointer data, char* previousId) {
    (void)data;
    free(previousId);
    char* id = SmsGenerateClientID(conn);
    if (!id) return 0;
    SmsRegisterClientReply(conn, id);
    free(id);
    client = conn;
    registered = 1;
    writeFile("registered", "1\n");
    return 1;
}

static void saveYourselfDone(SmsConn conn, SmPointer data, Bool success) {
    (void)conn;
    (void)data;
    writeFile("saved", success ? "1\n" : "0\n");
}

static void setProperties(SmsConn conn, SmPointer data, int count, SmProp** props) {
    (void)conn;
    (void)data;
    for (int i = 0; i < count; ++i) SmFreeProperty(props[i]);
    free(props);
}

static void deleteProperties(SmsConn conn, SmPointer data, int count, char** names) {
    (void)conn;
    (void)data;
    for (int i = 0; i < count; ++i) free(names[i]);
    free(names);
}

static void getProperties(SmsConn conn, SmPointer data) {
    (void)data;
    SmsReturnProperties(conn, 0, NULL);
}

static void closeConnection(SmsConn conn, SmPointer data, int count, char** reasons) {
    (void)data;
    SmFreeReasons(count, reasons);
    if (conn == client) client = NULL;
    // The ICE connection itself is closed when the client's end of it closes.
    SmsCleanUp(conn);
}

static void nothingToInteract(SmsConn conn, SmPointer data, int dialogType) {
    (void)conn, (void)data, (void)dialogType;
}
static void nothingInteracted(SmsConn conn, SmPointer data, Bool cancel) { (void)conn, (void)data, (void)cancel; }
static void saveRequested(SmsConn conn, SmPointer data, int type, Bool shutdown, int style, Bool fast, Bool global) {
    (void)conn, (void)data, (void)type, (void)shutdown, (void)style, (void)fast, (void)global;
}
static void phase2(SmsConn conn, SmPointer data) { (void)conn, (void)data; }

static Status newClient(SmsConn conn, SmPointer data, unsigned long* mask, SmsCallbacks* callbacks,
                        char** failureReason) {
    (void)data;
    (void)failureReason;
    memset(callbacks, 0, sizeof *callbacks);
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = nothingToInteract;
    callbacks->interact_done.callback = nothingInteracted;
    callbacks->save_yourself_request.callback = saveRequested;
    callbacks->save_yourself_phase2_request.callback = phase2;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    (void)conn;
    return 1;
}

/* A client that goes away is an end of input, dealt with where it is read, not a reason to exit. */
static void ignoreIoError(IceConn conn) { (void)conn; }

/* No authentication data is set up: a connection is accepted by where it comes from, and only the
 * local transport counts. */
static Bool localOnly(char* hostName) { return strncmp(hostName, "local/", 6) == 0; }

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: session_manager DIR\n");
        return 2;
    }
    dir = argv[1];
    char error[256];
    IceSetIOErrorHandler(ignoreIoError);
    if (!SmsInitialize("grabwell-tests", "1.0", newClient, NULL, localOnly, sizeof error, error)) {
        fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj* listeners = NULL;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
        fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    char address[8192] = "";
    for (int i = 0; i < count; ++i) {
        IceSetHostBasedAuthProc(listeners[i], localOnly);
        char* id = IceGetListenConnectionString(listeners[i]);
        if (strncmp(id, "local/", 6) == 0 && strlen(address) + strlen(id) + 2 < sizeof address) {
            if (*address) strcat(address, ",");
            strcat(address, id);
        }
        free(id);
    }
    if (!*address) {
        fprintf(stderr, "session_manager: no local transport to listen on\n");
        return 1;
    }
    strcat(address, "\n");
    signal(SIGUSR1, onUsr1);
    writeFile("address", address);

    IceConn connections[16];
    int connectionCount = 0;
    for (;;) {
        if (saveAsked && registered && client) {
            saveAsked = 0;
            SmsSaveYourself(client, SmSaveBoth, False, SmInteractStyleNone, False);
            IceFlush(SmsGetIceConnection(client));
        }
        fd_set read;
        FD_ZERO(&read);
        int top = -1;
        for (int i = 0; i < count; ++i) {
            const int fd = IceGetListenConnectionNumber(listeners[i]);
            FD_SET(fd, &read);
            if (fd > top) top = fd;
        }
        for (int i = 0; i < connectionCount; ++i) {
            const int fd = IceConnectionNumber(connections[i]);
            FD_SET(fd, &read);
            if (fd > top) top = fd;
        }
        struct timeval tick = {0, 50000};  // SIGUSR1 is looked at every 50 ms
        if (select(top + 1, &read, NULL, NULL, &tick) < 0) {
            if (errno == EINTR) continue;
            perror("session_manager: select");
            return 1;
        }
        for (int i = 0; i < count; ++i) {
            if (!FD_ISSET(IceGetListenConnectionNumber(listeners[i]), &read)) continue;
            IceAcceptStatus status;
            IceConn conn = IceAcceptConnection(listeners[i], &status);
            if (!conn || status != IceAcceptSuccess) continue;
            // The connection's set-up is finished by the messages that follow.
            IceConnectStatus state;
            while ((state = IceConnectionStatus(conn)) == IceConnectPending)
                if (IceProcessMessages(conn, NULL, NULL) == IceProcessMessagesIOError) break;
            if (state == IceConnectAccepted && connectionCount < 16)
                connections[connectionCount++] = conn;
            else
                IceCloseConnection(conn);
        }
        for (int i = 0; i < connectionCount; ++i) {
            if (!FD_ISSET(IceConnectionNumber(connections[i]), &read)) continue;
            if (IceProcessMessages(connections[i], NULL, NULL) != IceProcessMessagesSuccess) {
                IceSetShutdownNegotiation(connections[i], False);
                IceCloseConnection(connections[i]);
                connections[i--] = connections[--connectionCount];
            }
        }
    }
}
