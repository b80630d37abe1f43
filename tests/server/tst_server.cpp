// SPDX-License-Identifier: MIT
#include "server/ServerHarness.h"
#include "support/Limits.h"
#include "support/Test.h"

#include <Nim/Base/Encrypt.h>

#include <server/AccountRecords.h>
#include <server/Attempts.h>
#include <server/Migrations.h>
#include <server/SampleAccounts.h>
#include <server/Store.h>

using BusinessCommon::CNetCommManager;

namespace {

constexpr qint64 kDay_s = 86400;
const auto &kOperator = Server::kSampleAccounts[0];
const auto &kSupervisor = Server::kSampleAccounts[1];

std::string LayoutBody(const std::string &key, const std::string &text)
{
    ClientComm::CRapidJsonProto body;
    body.SetString("/AdaptiveLayoutRequest/Key", key);
    body.SetString("/AdaptiveLayoutRequest/Type", "1");
    if (!text.empty())
        body.SetString("/AdaptiveLayoutRequest/LayoutData", text);
    return body.ToJson();
}

bool WriteLayout(const std::string &key, const std::string &text)
{
    const Answered answer = Ask("PUT", "/AdaptiveLayout", LayoutBody(key, text));
    return answer.is_sent && answer.error.error_code == 0 && answer.Int("/ErrorCode") == 0;
}

std::string StoredLayout(const std::string &key)
{
    return Ask("GET", "/AdaptiveLayout", LayoutBody(key, {}))
        .Text("/Data/AdaptiveLayout/LayoutData");
}

Answered CheckPassword(const std::string &password, const std::string &code = {},
                       const std::string &mark = {})
{
    ClientComm::CRapidJsonProto body;
    body.SetString("/CheckPasswordRequest/UserName", kOperator.name);
    body.SetString("/CheckPasswordRequest/PassWord", password);
    body.SetString("/CheckPasswordRequest/VerifyCode", code);
    body.SetString("/CheckPasswordRequest/VerifyMark", mark);
    return Ask("POST", "/Permission/CheckPassword", body.ToJson());
}

Answered AskForCode(const std::string &user = kOperator.name)
{
    return Ask("GET", "/VerificationCodeImage?CT=1",
               "<VerificationCodeImageRequest><UserName>" + user
                   + "</UserName><Type>0</Type></VerificationCodeImageRequest>");
}

std::string NewMark()
{
    return AskForCode().Text("/Data/VerificationInfo/VerificationMark");
}

// Wait until the program listens, and send to it from now on. The port; 0: it has ended.
int TalkTo(QProcess &program)
{
    if (!program.waitForReadyRead())
        return 0;
    const int port = program.readLine().simplified().split(' ').constLast().toInt();
    CNetCommManager::SetServer("127.0.0.1", port);
    return port;
}

int Status(const Answered &answer)
{
    return answer.error.module_code == BusinessCommon::kModuleHttp ? answer.error.error_code : 0;
}

// method, path, body, status, has_session
using BadRequest = Row<const char *, const char *, std::string, int, bool>;

// arguments, input, error; "": it succeeds
const Rows<QString, QByteArray, const char *> kUsageRows = {
    {"a folder that is missing", "--database /no/such/file", "", "/no/such/file"},
    {"two databases", "--data x", "", "--help"},
    {"a password for all to read", "--database postgresql://user:secret@127.0.0.1/x", "",
     "PGPASSWORD"},
    {"a parameter that is none", "--database postgresql:///x?a=b", "", "parameter a"},
    {"nobody there", "--database postgresql://127.0.0.1:1/x", "", "127.0.0.1:1/x"},
    {"a copy onto itself", "--copy %1 %1", "", "not empty"},
    {"an address that is none", "--address elsewhere", "", "elsewhere"},
    {"plain HTTP for others", "--address 0.0.0.0", "", "--plain-http"},
    {"sample accounts for others", "--address 0.0.0.0 --plain-http", "", "--sample-accounts"},
    {"another key", "--certificate %2/certificate.pem --key %2/certificate.pem", "", "TLS"},
    {"an empty key", "--certificate %2/certificate.pem --key /dev/null", "", "is empty"},
    {"a long password", "--account new", QByteArray(2000, 'x'), "1024"},
    {"a password", "--account new", "secret\r\n", ""},
};

using BusinessCommon::kNetCertificate;

// host, is_known, is_checked, code
const Rows<const char *, bool, bool, int> kCertificateRows = {
    {"known", "127.0.0.1", true, true, 0},
    {"known, for another host", "127.0.0.2", true, true, kNetCertificate},
    {"not known", "127.0.0.1", false, true, kNetCertificate},
    {"not checked", "127.0.0.1", false, false, 0},
};

} // namespace

class TestServer : public CGuardedTest
{
    Q_OBJECT

    void SetUp() override
    {
        server_.now_s += kDay_s; // failures and codes of earlier tests are forgotten
        if (!server_.IsRunning())
            QCOMPARE(server_.Start(), QString());
        server_.Use();
    }

    CTestServer server_;

private Q_SLOTS:
    void cleanupTestCase() { server_.Stop(); }

    void theLayoutsOfAnAccountHaveAQuota()
    {
        QVERIFY(LogIn(kOperator.name, kOperator.password));
        QVERIFY(WriteLayout("list", "{\"a\":\"\xE2\x82\xAC\"}"));
        int stored = 0;
        while (stored < 9 && WriteLayout("big" + std::to_string(stored), std::string(900'000, 'x')))
            ++stored;

        QCOMPARE(stored, 4);
        QCOMPARE(StoredLayout("big4"), std::string());
        QCOMPARE(StoredLayout("list"), std::string("{\"a\":\"\xE2\x82\xAC\"}"));
    }

    void badRequestsAreRefusedAndChangeNothing_data()
    {
        const char *const kLayout = "/AdaptiveLayout";
        const char *const kList = "/IncidentList";
        const std::string good = LayoutBody("list", "stolen");
        std::string attributes = "<LoginRequest";
        for (int i = 0; i < 1500; ++i)
            attributes += " a" + std::to_string(i) + "=''";
        AddRows<BadRequest>(
            {{"no session", "PUT", kLayout, good, 401, false},
             {"no body", "PUT", kLayout, {}, 400, true},
             {"half a document", "PUT", kLayout, good.substr(3), 400, true},
             {"no text", "PUT", kLayout, LayoutBody("list", {}), 400, true},
             {"a text that is none", "PUT", kLayout,
              R"({"AdaptiveLayoutRequest":{"Key":"list","Type":1,"LayoutData":{}}})", 400, true},
             {"a key that is too long", "PUT", kLayout, LayoutBody(std::string(600, 'k'), "x"), 400,
              true},
             {"a text that is too long", "PUT", kLayout,
              LayoutBody("list", std::string(1'100'000, 'x')), 413, true},
             {"a body that is too long", "PUT", kLayout, std::string(3'000'000, 'x'), 413, true},
             {"a stranger's long body", "PUT", kLayout, std::string(100'000, 'x'), 413, false},
             {"a long form", "POST", "/Session", std::string(100'000, ' '), 413, true},
             {"attributes", "POST", "/Session", attributes + "/>", 400, true},
             {"a method that is not offered", "DELETE", kLayout, good, 405, true},
             {"an unknown path", "GET", "/AdaptiveLayout/x", good, 404, true},
             {"a path outside", "GET", "/../../etc/passwd", good, 404, true},
             {"page 0", "GET", kList, R"({"IncidentListRequest":{"Page":0}})", 400, true},
             {"a large page", "GET", kList, R"({"IncidentListRequest":{"PageSize":1001}})", 400,
              true},
             {"a column that is none", "GET", kList,
              R"({"IncidentListRequest":{"SortColumn":"1; DROP TABLE layout"}})", 400, true},
             {"no password", "POST", "/Session", R"({"LoginRequest":{"UserName":"operator"}})", 400,
              true},
             {"a code for nobody", "GET", "/VerificationCodeImage", R"({"x":1})", 400, true}});
    }

    void badRequestsAreRefusedAndChangeNothing()
    {
        const auto &[name, method, path, body, status, has_session] = FetchRow<BadRequest>();
        QVERIFY(LogIn(kOperator.name, kOperator.password) && WriteLayout("list", "kept"));
        const std::string session = CNetCommManager::Session();
        if (!has_session)
            CNetCommManager::SetSession("guessed");

        QCOMPARE(Status(Ask(method, path, body)), status);

        QVERIFY(
            server_.AuditLines().join('\n').contains("refused status=" + QString::number(status)));
        CNetCommManager::SetSession(session);
        QCOMPARE(StoredLayout("list"), std::string("kept"));
    }

    void wrongPasswordsLeadToTheCode()
    {
        Answered answer = CheckPassword("wrong");
        QCOMPARE(answer.Int("/ErrorCode"), 40850);
        QCOMPARE(answer.Int("/Data/RemainCount"), 4);
        QCOMPARE(CheckPassword("wrong").Int("/ErrorCode"), 310);
        QCOMPARE(CheckPassword(kOperator.password).Int("/ErrorCode"), 214); // without a code

        const Answered code = AskForCode();
        const std::string mark = code.Text("/Data/VerificationInfo/VerificationMark");
        for (int i = 0; i < 150; ++i) // a stranger drives out codes of his own only
            AskForCode("stranger");
        QCOMPARE(CheckPassword(kOperator.password, "????", mark).Int("/ErrorCode"), 311);
        QCOMPARE(CheckPassword(kOperator.password, "????", mark).Int("/ErrorCode"), 214); // used up
        std::string png;
        QVERIFY(Nim::Base::Encrypt::Base64Decode(
            png, code.Text("/Data/VerificationInfo/VerificationCodeImage")));
        QCOMPARE(QImage::fromData(QByteArray::fromStdString(png)).size(), QSize(240, 80));

        server_.now_s += 600; // the failures are forgotten
        for (const int left : {4, 3})
            QCOMPARE(CheckPassword("wrong").Int("/Data/RemainCount"), left);
        server_.now_s += 600;
        answer = CheckPassword(kOperator.password);
        QCOMPARE(answer.Int("/ErrorCode"), 0);
        QCOMPARE(answer.Int("/Data/CheckResult"), 9);
        QCOMPARE(answer.Text("/Data/Session"), std::string()); // a check is no login
    }

    void triesWithTheCodeEndInTheLock()
    {
        for (int left = 4; left > 0; --left) {
            const Answered answer = CheckPassword("wrong", " w7KX ", NewMark());
            QCOMPARE(answer.Int("/ErrorCode"), left == 4 ? 40850 : 310);
            QCOMPARE(answer.Int("/Data/RemainCount"), left);
        }
        QCOMPARE(CheckPassword("wrong", "W7KX", NewMark()).Int("/ErrorCode"), 41050);
        server_.now_s += 100;
        const Answered locked = CheckPassword(kOperator.password);

        QCOMPARE(locked.Int("/ErrorCode"), 41050);
        QCOMPARE(locked.Int("/Data/LockRemainTime"), 500);
        QVERIFY(server_.AuditLines().contains("5 check-password user=operator address=127.0.0.1 "
                                              "result=user-locked"));
        QVERIFY(server_.AuditLines().filter(kOperator.password).isEmpty());
        QVERIFY(LogIn(kSupervisor.name, kSupervisor.password)); // others are not locked out
        server_.now_s += 500;
        QCOMPARE(CheckPassword(kOperator.password).Int("/Data/CheckResult"), 9);
    }

    void strangersLockNobodyOutOfHisOwnPlace()
    {
        const auto opened =
            Server::OpenStore(Server::ReadStoreAddress(NewDatabase(folder_.Path())));
        Server::CStore &store = *opened;
        const Server::LockSettings settings{true, 5, 600};
        const auto lock = [&](const Server::Trier &trier) {
            return Server::StandingOf(store, settings, trier, 1).lock;
        };
        const Server::Trier own{"office", "operator"};
        for (int i = 0; i < 25; ++i) { // colleagues who mistype once each
            const Server::Trier colleague{"office", QString::number(i)};
            for (int tries = 0; tries < 2; ++tries)
                Server::CountTry(store, settings, colleague, 0);
            Server::TakeBackTry(store, colleague, 0);
        }
        QCOMPARE(lock(own), Server::Lock::None);
        Server::CountTry(store, settings, own, 0);
        Server::TakeBackTry(store, own, 0);
        for (int i = 0; i < 50; ++i)
            Server::CountTry(store, settings, {QString::number(i / 5), "operator"}, 0);
        QCOMPARE(lock({"elsewhere", "operator"}), Server::Lock::User);
        QCOMPARE(lock(own), Server::Lock::None);
    }

    void sessionsEndByLogoutByTimeAndByANewPassword()
    {
        const auto setting = [] { return Status(Ask("GET", "/Permission/SecuritySetting")); };
        QVERIFY(LogIn(kOperator.name, kOperator.password));
        QCOMPARE(setting(), 0);
        QCOMPARE(Ask("DELETE", "/Session").error.error_code, 0);
        QCOMPARE(setting(), 401);
        QVERIFY(LogIn(kOperator.name, kOperator.password));
        server_.now_s += kDay_s / 2;
        QCOMPARE(setting(), 401);
        QVERIFY(LogIn(kOperator.name, kOperator.password));
        QCOMPARE(Server::SetAccount(server_.Database(), kOperator.name, kOperator.password),
                 QString());
        QCOMPARE(setting(), 401);
        QVERIFY(!LogIn("nobody\n\xC2\x9B\xE2\x80\xA8\xC3\xA4", "x"));
        QVERIFY(server_.AuditLines().constLast().contains(
            QString::fromUtf8("user=\"nobody\\u{a}\\u{9b}\\u{2028}\xC3\xA4\" ")));
    }

    void aFullDiskLetsNobodyGuess()
    {
        const CSmallDisk disk(folder_.PutFolder("disk"), 4 << 20);
        CTestServer server(folder_.Path("disk/server.sqlite"));
        QCOMPARE(server.Start(), QString());
        QVERIFY(LogIn(kOperator.name, kOperator.password) && WriteLayout("list", "kept"));
        guard_.AnnounceLogLines(); // of the database
        QFile filler(folder_.Path("disk/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (filler.write(QByteArray(4096, 'x')) == 4096) {
        }

        QVERIFY(!WriteLayout("list", "lost"));
        for (int i = 0; i < 12; ++i)
            QCOMPARE(Status(CheckPassword("wrong")), 500);
        QCOMPARE(Status(CheckPassword(kOperator.password)), 500);
        QCOMPARE(StoredLayout("list"), std::string("kept"));
        QCOMPARE(Status(Ask("DELETE", "/Session")), 500);
        QCOMPARE(Status(Ask("GET", "/AdaptiveLayout", LayoutBody("list", {}))), 401); // ended
        QVERIFY(filler.remove());
        QCOMPARE(CheckPassword("wrong").Int("/Data/RemainCount"), 4);
        QVERIFY(LogIn(kOperator.name, kOperator.password));
        QCOMPARE(StoredLayout("list"), std::string("kept"));
    }

    void theProgramSaysWhatIsWrong_data() { AddRows(kUsageRows); }

    void theProgramSaysWhatIsWrong()
    {
        const auto &[name, arguments, input, message] = FetchRow(kUsageRows);
        const QString all = "--database %1 " + QString(arguments).replace("%2", TLS_FOLDER);
        QProcess program;
        program.start(SERVER_PROGRAM, QString(all).replace("%1", server_.Database()).split(' '));
        program.write(input + '\n');
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished());

        const QByteArray error = program.readAllStandardError();
        QVERIFY2(error.contains(message), error);
        QCOMPARE(program.exitCode() == 0, *message == '\0');
        if (*message == '\0')
            QVERIFY(LogIn("new", "secret"));
        if (!QFile::exists(server_.Database())) // PostgreSQL
            return;
        struct stat status = {};
        QCOMPARE(stat(server_.Database().toLocal8Bit(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
    }

    void severalServersAreOne()
    {
        CTestServer other(server_.Database());
        other.now_s = server_.now_s.load();
        QCOMPARE(other.Start(), QString());
        QVERIFY(LogIn(kSupervisor.name, kSupervisor.password));
        const std::string session = CNetCommManager::Session();
        const auto use = [&session](const CTestServer &server) {
            server.Use();
            CNetCommManager::SetSession(session);
        };
        use(server_);
        QVERIFY(WriteLayout("both", "kept"));
        for (int left = 4; left > 0; --left) { // every try with a code of the other server
            use(left % 2 == 0 ? server_ : other);
            const std::string mark = NewMark();
            use(left % 2 == 0 ? other : server_);
            QCOMPARE(CheckPassword("wrong", "w7kx", mark).Int("/Data/RemainCount"), left);
        }
        use(other);
        QCOMPARE(StoredLayout("both"), std::string("kept"));
        QCOMPARE(CheckPassword("wrong", "W7KX", NewMark()).Int("/ErrorCode"), 41050);
        QCOMPARE(Ask("DELETE", "/Session").error.error_code, 0);
        use(server_);
        QCOMPARE(CheckPassword(kOperator.password).Int("/ErrorCode"), 41050);
        QCOMPARE(Status(Ask("GET", "/Permission/SecuritySetting")), 401);
    }

    void serversThatCountAtOnceLockAtTheExactTry()
    {
        const auto address = Server::ReadStoreAddress(NewDatabase(folder_.Path()));
        const Server::LockSettings settings{true, 5, 600};
        const auto guess = [&] { // as a server does
            const auto store = Server::OpenStore(address);
            for (int i = 0; i < 200; ++i) {
                const Server::Trier trier{QString::number(i / 10),
                                          "operator" + QString::number(i / 10)};
                store->Write([&] {
                    Server::LockCounters(*store, trier);
                    if (Server::StandingOf(*store, settings, trier, 1).lock == Server::Lock::None)
                        Server::CountTry(*store, settings, trier, 1);
                });
            }
        };
        std::thread other(guess);
        guess();
        other.join();
        const auto store = Server::OpenStore(address);
        QCOMPARE(store->Value("SELECT max(failures) FROM attempt").toInt(), 5);
    }

    void aStoreOfTheFirstVersionOpens()
    {
        const QString path = folder_.Path("old.sqlite");
        {
            Server::CStore store(Server::ReadStoreAddress(path)); // has no tables
            for (const char *const statement :
                 {"CREATE TABLE account (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, "
                  "password TEXT NOT NULL)",
                  "CREATE TABLE layout (account INTEGER NOT NULL REFERENCES account ON DELETE "
                  "CASCADE, name TEXT NOT NULL, type INTEGER NOT NULL, text TEXT NOT NULL, PRIMARY "
                  "KEY (account, name, type))"})
                store.Execute(statement);
            store.Run("INSERT INTO account VALUES (7, 'operator', ?)",
                      {Server::HashPassword(kOperator.password)});
            store.Run("INSERT INTO layout VALUES (7, 'list', 1, 'kept')");
        }
        CTestServer server(path);
        QCOMPARE(server.Start(), QString());
        QVERIFY(LogIn(kOperator.name, kOperator.password));
        QCOMPARE(StoredLayout("list"), std::string("kept"));
    }

    void aCopyHoldsEverything()
    {
        QVERIFY(LogIn(kSupervisor.name, kSupervisor.password));
        QVERIFY(WriteLayout("copied", "kept \xE2\x82\xAC"));
        const std::string session = CNetCommManager::Session();
        const QString file = folder_.Path("copy.sqlite");
        const QString back = NewDatabase(folder_.Path());
        QCOMPARE(Server::CopyDatabase(server_.Database(), file), QString());
        QCOMPARE(Server::CopyDatabase(file, back), QString());

        CTestServer copy(back);
        copy.now_s = server_.now_s.load();
        QCOMPARE(copy.Start(), QString());
        CNetCommManager::SetSession(session);
        QCOMPARE(StoredLayout("copied"), std::string("kept \xE2\x82\xAC"));
        QCOMPARE(Server::SetAccount(back, "newcomer", std::string("secret")), QString());
        QVERIFY(LogIn("newcomer", "secret"));
    }

    void confirmedWritesSurviveTheKill()
    {
        // Four writers, killed at seeded moments; every confirmed write must be there.
        constexpr int kKills = 20;
        constexpr int kWriters = 4;
        server_.Stop();
        std::string session;
        QRandomGenerator random(20240607);
        std::mutex mutex;
        std::vector<std::string> confirmed;
        std::atomic<int> number{0};
        for (int kills = 0; kills < kKills; ++kills) {
            QProcess program;
            program.start(SERVER_PROGRAM, {"--database", server_.Database()});
            QVERIFY(TalkTo(program) > 0);
            if (session.empty()) {
                QVERIFY(LogIn(kOperator.name, kOperator.password));
                session = CNetCommManager::Session();
            }
            CNetCommManager::SetSession(session);
            std::vector<std::thread> writers;
            for (int i = 0; i < kWriters; ++i) {
                writers.emplace_back([&] {
                    for (;;) {
                        const std::string text = std::to_string(++number);
                        if (!WriteLayout(text, text)) // a key of its own, too
                            return;                   // this one may be there or not
                        const std::lock_guard<std::mutex> lock(mutex);
                        confirmed.push_back(text);
                    }
                });
            }
            usleep(useconds_t(random.bounded(20'000, 120'000)));
            program.kill();
            QVERIFY(program.waitForFinished());
            for (std::thread &writer : writers)
                writer.join();
        }
        QCOMPARE(server_.Start(), QString());
        server_.Use();
        QVERIFY(LogIn(kOperator.name, kOperator.password) && confirmed.size() > kKills);
        for (const std::string &text : confirmed)
            QCOMPARE(StoredLayout(text), text);
    }

    void theProgramEndsAtOnceAndIgnoresHangups()
    {
        QProcess program;
        program.start(SERVER_PROGRAM, {"--data", folder_.Path()}); // a folder
        QVERIFY(TalkTo(program) > 0);
        ::kill(pid_t(program.processId()), SIGHUP);
        QCOMPARE(Status(Ask("GET", "/Permission/SecuritySetting")), 401);
        QCOMPARE(folder_.Files().filter("vantor-server.sqlite").isEmpty(), false);
        program.terminate();
        QVERIFY(program.waitForFinished(10'000));
        QCOMPARE(program.exitCode(), 0);
    }

    void certificatesAreChecked_data() { AddRows(kCertificateRows); }

    void certificatesAreChecked()
    {
        const auto &[name, host, is_known, is_checked, code] = FetchRow(kCertificateRows);
        QProcess program;
        const QString certificate = TLS_FOLDER "/certificate.pem";
        const QString key = TLS_FOLDER "/key.pem";
        program.start(SERVER_PROGRAM,
                      {"--database", server_.Database(), "--address", "0.0.0.0",
                       "--sample-accounts", "--certificate", certificate, "--key", key});
        const int port = TalkTo(program);
        QVERIFY(port > 0);
        CNetCommManager::SetServer(host, port, true,
                                   is_known ? certificate.toStdString() : std::string());
        CNetCommManager::SetCertificateCheck(is_checked);

        const Answered answer = Ask("GET", "/AdaptiveLayout", LayoutBody("list", {}));
        const Answered again = Ask("GET", "/AdaptiveLayout", LayoutBody("list", {}));

        CNetCommManager::SetCertificateCheck(true);
        program.terminate();
        QVERIFY(program.waitForFinished());
        QCOMPARE(answer.error.error_code, code != 0 ? code : 401); // without a session
        QCOMPARE(again.error.error_code, answer.error.error_code);
    }
};

int main(int argc, char **argv)
{
    AllowMounts();
    QGuiApplication application(argc, argv);
    TestServer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_server.moc"
