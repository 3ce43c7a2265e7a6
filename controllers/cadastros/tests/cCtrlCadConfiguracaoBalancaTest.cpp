// The scale controller's weight read over a driver put in place of the
// workstation's: a failure other than a silent scale gives 0 without a box,
// and its number and text reach the debug log once per failing streak.
#include "CadastrosTest.h"

#include <controllers/cadastros/cCtrlCadConfiguracaoBalanca.h>
#include <controllers/cadastros/cIDriverBalanca.h>
#include <core/cGerenteLog.h>

#include <com/Registry.h>
#include <rt/Error.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads raise the given error numbers in order (0: the read answers).
class DriverRoteirizado : public cIDriverBalanca {
public:
    bool AbrirComunicacao(int32_t, const std::string&, int32_t) override { return true; }
    void FecharComunicacao() override {}
    double LerPesoAtual() override {
        const int32_t numero = roteiro.empty() ? 0 : roteiro.front();
        // The number is taken off before the raise, since nothing after rt::Raise would run and
        // the same error would come back on the next read.
        if (!roteiro.empty()) roteiro.erase(roteiro.begin());
        if (numero != 0) rt::Raise(numero, "Porta serial não responde");
        return 2.5;
    }
    double Pesar(int32_t, const std::string&, int32_t) override { return 0; }
    std::vector<std::string> Modelos() override { return {}; }
    std::vector<std::string> Portas() override { return {}; }
    std::vector<int32_t> Velocidades() override { return {}; }

    std::vector<int32_t> roteiro;
};

class CadConfiguracaoBalancaTest : public CadastrosTest {
protected:
    void SetUp() override {
        CadastrosTest::SetUp();
        // The log's folder has to exist before a failure can be written; the last test removes it
        // again to see the other outcome.
        std::filesystem::create_directories(cGerenteLog::ArquivoDoDia().parent_path());
    }
    static std::vector<std::string> LinhasDoLog() {
        std::vector<std::string> r;
        // A log that does not exist yet simply yields an empty list, because the first getline
        // fails.
        std::ifstream arquivo(cGerenteLog::ArquivoDoDia());
        for (std::string linha; std::getline(arquivo, linha);) r.push_back(linha);
        return r;
    }

    std::shared_ptr<DriverRoteirizado> driver = std::make_shared<DriverRoteirizado>();
    // The factory hands out the fixture's own driver, so a test can change the script after the
    // controller exists. Declared after driver, the registration is destroyed first and never
    // outlives what it returns.
    com::ScopedClassRegistration registro{kProgIdDriverBalanca, [this] { return rt::ObjectPtr(driver); }};
};

TEST_F(CadConfiguracaoBalancaTest, AFailingReadIsLoggedOncePerStreak) {
    const std::string kLinha = "cCtrlCadConfiguracaoBalanca - LerPeso - Erro 5: Porta serial não responde";
    // One controller serves all the steps, so a failing streak can run from one step into the
    // next.
    cCtrlCadConfiguracaoBalanca ctrl;
    struct Passo {
        const char* nome;
        int32_t erro;
        double peso;
        size_t linhas;
    };
    // Line counts are running totals: 5, 5 and 6 in a row leave one line, the good read of 2.5
    // adds none, and the next 5 makes two.
    const Passo passos[] = {
        {"error 5: 0 and one log line", 5, 0, 1},
        {"again: no second line", 5, 0, 1},
        {"another error in the same streak: still one", 6, 0, 1},
        {"a good read ends the streak", 0, 2.5, 1},
        {"a new failure is logged again", 5, 0, 2},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        driver->roteiro = {p.erro};
        EXPECT_EQ(ctrl.LerPeso(), p.peso);
        const auto linhas = LinhasDoLog();
        ASSERT_EQ(linhas.size(), p.linhas);
        // The last line names error 5 even after the step that raised 6, because that one fell
        // inside a streak already logged. The size assertion above also keeps back() off an empty
        // list.
        EXPECT_EQ(linhas.back(), kLinha);
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(CadConfiguracaoBalancaTest, WithoutALogFolderTheReadStaysSilent) {
    std::filesystem::remove_all(cGerenteLog::ArquivoDoDia().parent_path());
    cCtrlCadConfiguracaoBalanca ctrl;
    driver->roteiro = {5};
    EXPECT_EQ(ctrl.LerPeso(), 0);
    EXPECT_TRUE(caixas->Boxes().empty());
    // The failed read neither recreates the folder nor leaves a log file behind.
    EXPECT_FALSE(std::filesystem::exists(cGerenteLog::ArquivoDoDia()));
}

} // namespace
