// Hostile input over every screen the main window opens, on the sample
// store: the entries are read from the window itself (its registration,
// movement and report buttons, and the report centre's family buttons), so
// an entry added later is swept too. For each input of the table, each text,
// mask and date box of the screen gets it typed in turn (then Enter, which
// searches a code box, and Tab), then each button that saves, searches or
// prints is pressed once; the same again after each button that opens a new
// record or a change, left by its cancel button. Every question is answered
// Yes, every file dialog cancelled and every modal sub-screen closed. The
// run prints how many screens, boxes and inputs it tried; VARREDURA_TELAS
// (part of an entry's caption) sweeps only the entries that hold it.
//
// A fault is: an error that escapes the screens' traps (it reaches the
// test as an exception, as it would reach the platform's run-time error
// box), an error that a trap had to report (the support report with its
// number), a row written or changed by an action that showed a refusal
// (a warning or critical box, or a text saying the value is invalid), and
// a row left pointing at a product, group, unit, company, client or
// supplier that is not there.
#include <mappers/testing/MapeadoresTest.h>

#include <core/ErrosRelatados.h>
#include <dlg/Dialogs.h>
#include <dlg/FileDialogs.h>
#include <rt/Strings.h>
#include <testsupport/TestDatabase.h>
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>
#include <ui/Headless.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include "ConfiguracaoDoTeste.h"
#include "FamiliasCentral.h"
#include "JanelaPrincipal.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::vector<std::string>& EntradasHostis() {
    static const std::vector<std::string> entradas = {
        "",
        "'",
        std::string(300, 'A'),
        "abc",
        "-1",
        "12345678901234567890",
        "12.5",
        "1.2.3",
        "NaN",
        "31/02/2026",
        "AÇÃO ÉÊÍÕÚ çãé",
        "caf\xC3\xA9 \xF0\x9F\x98\x80",
    };
    return entradas;
}

// How an input is named in a message: the long one by its length.
std::string NomeEntrada(const std::string& e) {
    if (e.empty()) return "(vazio)";
    if (e.size() > 40) return "(" + std::to_string(e.size()) + " caracteres)";
    return e;
}

std::string Minusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool Contem(const std::string& texto, std::initializer_list<const char*> palavras) {
    for (const char* p : palavras)
        if (texto.find(p) != std::string::npos) return true;
    return false;
}

// The buttons that save, search or print, told by their caption or name.
bool AcaoQueGravaPesquisaOuImprime(const std::string& legendaOuNome) {
    const std::string s = Minusculas(legendaOuNome);
    if (Contem(s, {"sair", "fechar", "exclu", "apaga", "remov", "cancel", "limpa", "volta", "desfaz"})) return false;
    return Contem(s, {"salv", "grav", "confirm", "pesquis", "consult", "busca", "localiz", "filtr", "procura",
                      "imprim", "visualiz", "gerar", "processa", "calcul", "atualiz"}) ||
           s == "ok" || s == "cmdok" || s == "ubok";
}

// A box that refuses what was done: warning or critical, or a text that says
// the value is invalid.
bool Recusa(const dlg::MessageBoxRequest& r) {
    if (r.Icon() == dlg::vbExclamation || r.Icon() == dlg::vbCritical) return true;
    const std::string s = Minusculas(r.prompt);
    return Contem(s, {"inválid", "invalid", "não é um", "nao e um"});
}

// Every box answered Yes (OK where Yes is not offered) and recorded; every
// input box cancelled.
class RespondeSim : public dlg::DialogService {
public:
    int MessageBox(const dlg::MessageBoxRequest& r) override {
        caixas.push_back(r);
        const auto respostas = dlg::AnswersOf(r.ButtonSet());
        if (std::find(respostas.begin(), respostas.end(), dlg::vbYes) != respostas.end()) return dlg::vbYes;
        return respostas.front();
    }
    std::optional<std::string> InputBox(const dlg::InputBoxRequest& r) override {
        perguntas.push_back(r);
        return std::nullopt;
    }
    std::vector<dlg::MessageBoxRequest> caixas;
    std::vector<dlg::InputBoxRequest> perguntas;
};

class CancelaArquivos : public dlg::FileDialogService {
public:
    std::optional<dlg::FileDialogAnswer> ShowFileDialog(const dlg::FileDialogRequest&) override {
        return std::nullopt;
    }
};

// The headless host that closes every modal sub-screen at once, dismisses
// popups and gives up on certificates; the screen under sweep, when it is
// itself modal, is swept while it is shown.
class TelasVarridas : public ui::HeadlessScreens {
public:
    std::function<void(ui::Form&)> aoAbrirModal;
    std::vector<std::string> falhas;

    TelasVarridas() {
        SetFailureHandler([this](const std::string& m) { falhas.push_back(m); });
    }
    void RunModal(ui::Form& f) override {
        if (aoAbrirModal && profundidade_ == 0) {
            auto varre = std::exchange(aoAbrirModal, {});
            ++profundidade_;
            try {
                varre(f);
            } catch (...) {
                --profundidade_;
                Fecha(f);
                throw;
            }
            --profundidade_;
        }
        Fecha(f);
    }
    int RunPopupMenu(ui::ContextMenu&) override { return -1; }
    std::string PickCertificate(int) override { return {}; }

private:
    static void Fecha(ui::Form& f) {
        if (f.IsShownModally() && !f.Unload()) f.Hide();
    }
    int profundidade_ = 0;
};

// A column whose value names a row of another table.
struct Referencia {
    const char* coluna;
    const char* tabela;
    const char* chave;
};
const Referencia kReferencias[] = {
    {"fk_produto", "produto", "codigo"},       {"cod_produto", "produto", "codigo"},
    {"codigo_produto", "produto", "codigo"},   {"codigo_grupo", "grupo", "codigo"},
    {"fk_grupo", "grupo", "codigo"},           {"codigo_unidade", "cadastro_unidades", "codigo"},
    {"fk_unidade", "cadastro_unidades", "codigo"}, {"fk_empresa", "empresas", "codigo"},
    {"codigo_empresa", "empresas", "codigo"},  {"fk_cliente", "cliente", "codigo"},
    {"cod_cliente", "cliente", "codigo"},      {"fk_fornecedor", "fornecedor", "codigo"},
    {"cod_fornecedor", "fornecedor", "codigo"}, {"codigo_fornecedor", "fornecedor", "codigo"},
};

struct Achado {
    std::string tela, onde, entrada, oque;
    std::string Texto() const { return tela + " | " + onde + " | " + entrada + " | " + oque; }
};

// Findings known and skipped, each named: the screen, the box or button, the
// inputs (as the run names them, separated by " ; ") and what happened. A
// finding is skipped only when all four match, so a new one still fails.
// Those marked are what the screens are meant to do or components outside
// this system; the others are faults not mended yet: each row leaves the
// list with its mend.
struct Conhecido {
    const char* tela;
    const char* onde;
    const char* entradas;
    const char* oque;
};
const Conhecido kConhecidos[] = {
    // A component that is not part of this system: the scale driver, which
    // only a workstation with a scale installs; its lookup reports it.
    {"Cadastro de Configuração de Balança", "botão Pesquisar",
     "(vazio) ; ' ; (300 caracteres) ; abc ; -1 ; 12345678901234567890 ; 12.5 ; 1.2.3 ; NaN ; 31/02/2026 ; AÇÃO ÉÊÍÕÚ çãé ; café 😀",
     "erro 429 (cCtrlCadConfiguracaoBalanca - Class_Initialize): Não é possível criar o objeto \"DriverBalanca.Balanca\": a biblioteca libDriverBalanca.so não foi ..."},
    // A component that is not part of this system.
    {"Cadastro Endereço de estoque", "botão Pesquisar",
     "(vazio) ; ' ; (300 caracteres) ; abc ; -1 ; 12345678901234567890 ; 12.5 ; 1.2.3 ; NaN ; 31/02/2026 ; AÇÃO ÉÊÍÕÚ çãé ; café 😀",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    // A component that is not part of this system.
    {"Transferência de Espécies do Caixa", "utxtCodigoPortadorOrigem",
     "(vazio) ; ' ; (300 caracteres) ; abc ; NaN ; AÇÃO ÉÊÍÕÚ çãé ; café 😀",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    // A component that is not part of this system.
    {"Transferência de Espécies do Caixa", "utxtCodigoPortadorDestino",
     "(vazio)",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    // A component that is not part of this system.
    {"Manutenção de Estoque por Endereço", "utxtCodigoGrupoProduto",
     "(vazio)",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    // A component that is not part of this system.
    {"Manutenção de Estoque por Endereço", "utxtCodigoProduto",
     "(vazio)",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    // A component that is not part of this system.
    {"Manutenção de Estoque por Endereço", "utxtCodigoEnderecoEstoque",
     "(vazio)",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    // A component that is not part of this system.
    {"Movimentação - Endereço de Estoque", "utxtCodigoEnderecoEstoque",
     "(vazio)",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    // A component that is not part of this system.
    {"Movimentação - Endereço de Estoque", "utxtCodigoProduto",
     "(vazio)",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    // A component that is not part of this system.
    {"Movimentação - Endereço de Estoque", "utxtCodigoGrupoProduto",
     "(vazio)",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    // A component that is not part of this system.
    {"Processamento do endereço de estoque", "utxtCodigoGrupoProduto",
     "(vazio)",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    // A component that is not part of this system.
    {"Processamento do endereço de estoque", "utxtCodigoProduto",
     "(vazio)",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    // A component that is not part of this system.
    {"Processamento do endereço de estoque", "utxtCodigoEnderecoEstoque",
     "(vazio)",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    // A component that is not part of this system.
    {"Resumo do FunRural", "utxtCodigoContaContabil",
     "(vazio) ; ' ; (300 caracteres) ; abc ; NaN ; AÇÃO ÉÊÍÕÚ çãé ; café 😀",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    {"Extrato Financeiro por Pessoa", "txt_codpontolocacao",
     "(vazio) ; ' ; (300 caracteres) ; abc ; -1 ; 12.5 ; 1.2.3 ; NaN ; 31/02/2026 ; AÇÃO ÉÊÍÕÚ çãé ; café 😀",
     "erro 429 (Extrato Financeiro por Pessoa - txt_codpontolocacao_KeyPress): Não é possível criar o objeto \"Quorvel.cCtrlClientePonto\": a biblioteca libQuorvel.so não foi en..."},
    // A component that is not part of this system.
    {"Impressão - Balancete", "botão Gerar",
     "(vazio) ; ' ; (300 caracteres) ; abc ; -1 ; 12345678901234567890 ; 12.5 ; 1.2.3 ; NaN ; 31/02/2026 ; AÇÃO ÉÊÍÕÚ çãé ; café 😀",
     "erro 429 (cChamadorPontoNet - ImprimirRelatorioBalancete): O componente ActiveX não pode criar o objeto: o componente ServicoImpressaoNet não está instalado..."},
    // A component that is not part of this system.
    {"Emissão De Duplicata", "utxtCodigoPessoa",
     "(vazio) ; ' ; (300 caracteres) ; abc ; NaN ; AÇÃO ÉÊÍÕÚ çãé ; café 😀",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    // A component that is not part of this system.
    {"Emissão De Duplicata", "utxtCodigoDocumento",
     "(vazio) ; ' ; (300 caracteres) ; abc ; NaN ; AÇÃO ÉÊÍÕÚ çãé ; café 😀",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    // A component that is not part of this system.
    {"Emissão De Duplicata", "utxtCodigoPortador",
     "(vazio) ; ' ; (300 caracteres) ; abc ; NaN ; AÇÃO ÉÊÍÕÚ çãé ; café 😀",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    // A component that is not part of this system.
    {"Central de Relatórios - ubCompras", "utxtENTCodigoFornecedor",
     "(vazio)",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
    // A component that is not part of this system.
    {"Central de Relatórios - ubServicos", "utxtSERCodigoCliente",
     "(vazio) ; ' ; (300 caracteres) ; abc ; NaN ; AÇÃO ÉÊÍÕÚ çãé ; café 😀",
     "erro 429 (- ConsultarCadastro): O componente ActiveX não pode criar o objeto: o componente ConsultaCadastroNet não está instalado..."},
};

bool EhConhecido(const Achado& a) {
    for (const Conhecido& k : kConhecidos) {
        if (a.tela != k.tela || a.onde != k.onde || a.oque != k.oque) continue;
        const std::string lista = std::string(" ; ") + k.entradas + " ; ";
        if (lista.find(" ; " + a.entrada + " ; ") != std::string::npos) return true;
    }
    return false;
}

class VarreduraEntradas : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        std::ifstream arquivo(std::filesystem::path(RETAGUARDA_FONTES) / "scripts" / "dados-exemplo.sql");
        std::stringstream sql;
        sql << arquivo.rdbuf();
        ASSERT_FALSE(sql.str().empty());
        Db().Exec(sql.str());
        pasta_ = std::filesystem::temp_directory_path() / ("varredura_" + std::to_string(getpid()));
        std::filesystem::create_directories(pasta_);
        setenv("RETAGUARDA_RELATORIOS", pasta_.c_str(), 1);
        for (auto& linha : Db().Query("SELECT table_name FROM information_schema.tables WHERE table_schema = "
                                      "'public' AND table_type = 'BASE TABLE' ORDER BY 1"))
            if (*linha[0] != "loginconsistencia") tabelas_.push_back(*linha[0]);
        for (const Referencia& r : kReferencias)
            for (auto& linha : Db().Query(std::string("SELECT table_name FROM information_schema.columns WHERE "
                                                      "table_schema = 'public' AND column_name = '") +
                                          r.coluna + "'")) {
                if (*linha[0] == r.tabela) continue;
                if (std::find(tabelas_.begin(), tabelas_.end(), *linha[0]) == tabelas_.end()) continue;
                regras_[*linha[0]].push_back(&r);
            }
        for (const auto& [tabela, regras] : regras_)
            for (const Referencia* r : regras) orfaos_[tabela + "." + r->coluna] = Orfaos(tabela, *r);
        // Every write to a table names it in varredura.mudou (a schema of its
        // own, so the sweep's tables stay those of the store): only a table
        // named since the last look is read again, instead of every table
        // before and after each of the thousands of actions.
        std::string gatilhos =
            "CREATE SCHEMA varredura; CREATE UNLOGGED TABLE varredura.mudou (tabela text NOT NULL);"
            "CREATE FUNCTION varredura.anota() RETURNS trigger LANGUAGE plpgsql AS $f$"
            " BEGIN INSERT INTO varredura.mudou VALUES (TG_TABLE_NAME); RETURN NULL; END $f$;";
        for (const auto& t : tabelas_)
            gatilhos += "CREATE TRIGGER varredura_mudou AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON public." +
                        testsupport::TestDatabase::Identifier(t) +
                        " FOR EACH STATEMENT EXECUTE FUNCTION varredura.anota();";
        Db().Exec(gatilhos);
        retrato_ = Retrato(tabelas_);
    }
    void TearDown() override {
        unsetenv("RETAGUARDA_RELATORIOS");
        std::filesystem::remove_all(pasta_);
        MapeadoresTest::TearDown();
    }

    // Rows and a checksum per table, of the tables given.
    std::map<std::string, std::string> Retrato(const std::vector<std::string>& tabelas) {
        std::string sql;
        for (const auto& t : tabelas) {
            if (!sql.empty()) sql += " UNION ALL ";
            sql += "SELECT '" + t + "', count(*)::text || ':' || coalesce(md5(string_agg(x::text, '|' ORDER BY "
                   "x::text)), '') FROM " + t + " x";
        }
        std::map<std::string, std::string> r;
        if (sql.empty()) return r;
        for (auto& linha : Db().Query(sql)) r[*linha[0]] = *linha[1];
        return r;
    }
    // The tables whose rows or checksum differ from the picture taken last
    // (retrato_), which then holds them as they are now. A table no trigger
    // named since is as it was; one named may be the same again (a row
    // written as it was, or written and deleted).
    std::vector<std::string> Mudadas() {
        std::set<std::string> anotadas;
        for (auto& linha : Db().Query("DELETE FROM varredura.mudou RETURNING tabela")) anotadas.insert(*linha[0]);
        const auto agora = Retrato({anotadas.begin(), anotadas.end()});
        std::vector<std::string> m;
        for (const auto& [t, v] : agora) {
            std::string& antes = retrato_[t];
            if (antes != v) m.push_back(t);
            antes = v;
        }
        return m;
    }
    long Orfaos(const std::string& tabela, const Referencia& r) {
        const std::string c = std::string("x.") + r.coluna;
        return std::stol(Db().QueryValue("SELECT count(*) FROM " + tabela + " x WHERE " + c + " IS NOT NULL AND trim(" +
                                         c + "::text) NOT IN ('', '0') AND NOT EXISTS (SELECT 1 FROM " + r.tabela +
                                         " y WHERE y." + r.chave + "::text = trim(" + c + "::text))")
                             .value_or("0"));
    }

    void Acha(std::string onde, std::string oque) {
        achados_.push_back({tela_, std::move(onde), NomeEntrada(entrada_), std::move(oque)});
    }

    // Runs one user action; what escapes it, what the traps reported and
    // what the host refused become findings.
    void Protege(const std::string& onde, const std::function<void()>& acao) {
        const auto relatados = ErrosRelatados();
        const size_t perguntas = respostas_->perguntas.size();
        const size_t falhas = telas_->falhas.size();
        try {
            acao();
        } catch (const std::exception& e) {
            Acha(onde, std::string("erro não tratado: ") + e.what());
        }
        // A nested action (a modal screen swept inside its opening) has
        // named what it caused already.
        for (size_t i = std::max(falhas, falhasContadas_); i < telas_->falhas.size(); ++i)
            Acha(onde, "tela: " + telas_->falhas[i]);
        falhasContadas_ = telas_->falhas.size();
        const bool relatou = ErrosRelatados() > std::max(relatados, relatadosContados_);
        relatadosContados_ = ErrosRelatados();
        if (relatou) {
            std::string relato = "erro relatado pela proteção";
            for (size_t i = perguntas; i < respostas_->perguntas.size(); ++i)
                if (respostas_->perguntas[i].title == "Suporte Técnico") relato = Relato(respostas_->perguntas[i].prompt);
            Acha(onde, relato);
        }
    }

    // The support report of a trap, short: "erro 6 (origin): description".
    static std::string Relato(const std::string& texto) {
        auto campo = [&](const char* nome) {
            const size_t i = texto.find(nome);
            if (i == std::string::npos) return std::string();
            const size_t a = i + std::strlen(nome);
            return rt::Trim(texto.substr(a, texto.find('\r', a) - a));
        };
        std::string descricao = campo("Descrição:");
        descricao = rt::Trim(descricao.substr(0, descricao.find('\n')));  // a database error's first line
        if (descricao.size() > 100) {
            size_t corte = 100;
            while (corte > 0 && (static_cast<unsigned char>(descricao[corte]) & 0xC0) == 0x80) --corte;
            descricao = descricao.substr(0, corte) + "...";
        }
        return "erro " + campo("Alerta:") + " (" + campo("Origem:") + "): " + descricao;
    }

    // Closes what an action opened besides the screen.
    static void FechaNovas(const std::set<ui::Form*>& antes, const ui::Form* tela) {
        for (int volta = 0; volta < 3; ++volta)
            for (ui::Form* f : ui::OpenForms())
                if (f != tela && !antes.count(f)) {
                    if (!f->Unload()) f->Hide();
                }
    }
    static std::set<ui::Form*> Abertas() {
        auto v = ui::OpenForms();
        return {v.begin(), v.end()};
    }

    void Pressiona(ui::Form& tela, const std::string& onde, const std::function<void()>& acao) {
        Mudadas();  // what the typing before it wrote is not the button's
        const size_t caixas = respostas_->caixas.size();
        const auto abertas = Abertas();
        Protege(onde, acao);
        FechaNovas(abertas, &tela);
        ++acoes_;
        const auto mudadas = Mudadas();
        if (mudadas.empty()) return;
        for (size_t i = caixas; i < respostas_->caixas.size(); ++i)
            if (Recusa(respostas_->caixas[i])) {
                std::string tabs;
                for (const auto& t : mudadas) tabs += " " + t;
                Acha(onde, "gravou depois de recusar (\"" + respostas_->caixas[i].prompt + "\"):" + tabs);
                break;
            }
        for (const auto& t : mudadas) {
            auto it = regras_.find(t);
            if (it == regras_.end()) continue;
            for (const Referencia* r : it->second) {
                const long n = Orfaos(t, *r);
                long& base = orfaos_[t + "." + r->coluna];
                if (n > base)
                    Acha(onde, t + "." + r->coluna + " sem linha em " + r->tabela);
                base = std::max(base, n);
            }
        }
    }

    static bool Disponivel(const ui::Control& c) { return c.CanTakeFocus(); }

    static void Limpa(ui::Control& c) {
        if (auto* t = dynamic_cast<ui::TextBox*>(&c)) {
            t->SetText("");
        } else if (auto* m = dynamic_cast<ui::MaskEdBox*>(&c)) {
            m->SetText("");
        }
    }

    // The inputs from `proxima` on, while the screen stays open.
    void VarreTela(ui::Form& tela, size_t& proxima) {
        // Held while it is swept: an action that closes it must not free it.
        const auto guarda = tela.SharedFromThis();
        const auto& entradas = EntradasHostis();
        std::vector<ui::Control*> caixas;
        for (ui::Control* c : tela.Controls())
            if (dynamic_cast<ui::TextBox*>(c) || dynamic_cast<ui::MaskEdBox*>(c)) caixas.push_back(c);
        caixasVistas_[tela_] = std::max<size_t>(caixasVistas_[tela_], caixas.size());
        for (; proxima < entradas.size() && tela.IsLoaded(); ++proxima) {
            entrada_ = entradas[proxima];
            Passo(tela, caixas);
            // The screen's modes (a new record, a change), each tried with the
            // same input, and left by its cancel button.
            for (ui::CommandButton* modo : Botoes(tela, BotaoDeModo)) {
                if (!tela.IsLoaded()) break;
                if (!ui::ButtonAvailable(*modo)) continue;
                Pressiona(tela, "botão " + Nome(*modo), [&] { ui::user::Click(*modo); });
                if (!tela.IsLoaded()) break;
                Passo(tela, caixas);
                for (ui::CommandButton* b : Botoes(tela, BotaoQueCancela))
                    if (tela.IsLoaded() && ui::ButtonAvailable(*b))
                        Pressiona(tela, "botão " + Nome(*b), [&] { ui::user::Click(*b); });
            }
        }
    }

    static std::string Nome(const ui::CommandButton& b) { return b.Caption().empty() ? b.Name() : b.Caption(); }
    static bool BotaoDeModo(const std::string& nome) {
        return Contem(Minusculas(nome), {"inserir", "incluir", "novo", "alterar"});
    }
    static bool BotaoQueCancela(const std::string& nome) { return Contem(Minusculas(nome), {"cancelar"}); }
    static std::vector<ui::CommandButton*> Botoes(ui::Form& tela, bool (*escolhe)(const std::string&)) {
        std::vector<ui::CommandButton*> r;
        for (ui::Control* c : tela.Controls())
            if (auto* b = dynamic_cast<ui::CommandButton*>(c); b && escolhe(Nome(*b))) r.push_back(b);
        return r;
    }

    // The input typed into each box in turn (Enter, which searches a code
    // box, then Tab), then each button that saves, searches or prints
    // pressed once.
    void Passo(ui::Form& tela, const std::vector<ui::Control*>& caixas) {
        for (ui::Control* c : caixas) {
            if (!tela.IsLoaded()) return;
            if (!Disponivel(*c)) continue;
            const auto abertas = Abertas();
            Protege(c->Name(), [&] {
                Limpa(*c);
                if (!ui::user::Focus(*c)) {
                    // The box with the focus kept it (it refused what it
                    // holds): emptied, and the focus asked again.
                    if (ui::Control* ativa = tela.ActiveControl()) Limpa(*ativa);
                    if (!ui::user::Focus(*c)) return;
                }
                ui::user::Type(*c, entrada_);
                ++digitadas_;
                if (tela.IsLoaded() && c->HasFocus()) ui::user::Keystroke(tela, ui::vbKeyReturn);
                if (tela.IsLoaded() && c->HasFocus()) ui::user::Tab(tela);
            });
            FechaNovas(abertas, &tela);
        }
        std::vector<ui::CommandButton*> botoes = Botoes(tela, AcaoQueGravaPesquisaOuImprime);
        std::vector<std::pair<ui::Toolbar*, std::string>> barra;
        for (ui::Control* c : tela.Controls())
            if (auto* t = dynamic_cast<ui::Toolbar*>(c))
                for (int i = 1; i <= t->ButtonCount(); ++i) {
                    const auto& tb = t->Button(i);
                    const std::string nome = tb.Caption().empty() ? tb.Key() : tb.Caption();
                    if (!tb.IsSeparator() && AcaoQueGravaPesquisaOuImprime(nome)) barra.emplace_back(t, tb.Caption());
                }
        for (ui::CommandButton* b : botoes) {
            if (!tela.IsLoaded()) return;
            if (!ui::ButtonAvailable(*b)) continue;
            Pressiona(tela, "botão " + Nome(*b), [&] { ui::user::Click(*b); });
        }
        for (auto& [t, legenda] : barra) {
            if (!tela.IsLoaded()) return;
            ui::ToolbarButton* tb = t->ButtonByCaption(legenda);
            if (!tb || !tb->Enabled() || !tb->Visible() || !ui::ButtonAvailable(*t)) continue;
            Pressiona(tela, "barra " + legenda, [&] { ui::user::ClickButton(*t, legenda); });
        }
    }

    // One entry: the screen opened by `abre`, swept with every input (opened
    // again when an action closed it); false when it opened nothing.
    bool VarreEntrada(const std::string& nome, const std::function<void()>& abre) {
        tela_ = nome;
        entrada_.clear();
        size_t proxima = 0;
        bool abriu = false;
        for (size_t tentativa = 0; proxima < EntradasHostis().size() && tentativa <= EntradasHostis().size();
             ++tentativa) {
            const auto antes = Abertas();
            telas_->aoAbrirModal = [&](ui::Form& f) {
                abriu = true;
                VarreTela(f, proxima);
            };
            Protege("abertura", abre);
            telas_->aoAbrirModal = {};
            ui::Form* tela = nullptr;
            for (ui::Form* f : ui::OpenForms())
                if (!antes.count(f) && f->Visible()) {
                    tela = f;
                    break;
                }
            if (tela) {
                abriu = true;
                VarreTela(*tela, proxima);
            }
            FechaNovas(antes, nullptr);
            if (!abriu) break;
        }
        return abriu;
    }

    TelasVarridas* telas_ = nullptr;
    RespondeSim* respostas_ = nullptr;
    std::vector<Achado> achados_;
    std::map<std::string, size_t> caixasVistas_;
    size_t digitadas_ = 0, acoes_ = 0;
    size_t falhasContadas_ = 0;
    uint64_t relatadosContados_ = 0;

private:
    std::filesystem::path pasta_;
    std::vector<std::string> tabelas_;
    std::map<std::string, std::string> retrato_;
    std::map<std::string, std::vector<const Referencia*>> regras_;
    std::map<std::string, long> orfaos_;
    std::string tela_, entrada_;
};

TEST_F(VarreduraEntradas, EveryScreenOfTheMainWindowTakesHostileInput) {
    const auto inicio = std::chrono::steady_clock::now();
    auto config = ConfiguracaoDoTeste(*dados);
    config.empresa = 1;
    config.usuarioSistema = 1;
    std::string erro;
    ASSERT_TRUE(host::PreparaSessao(config, erro)) << erro;

    TelasVarridas telas;
    telas_ = &telas;
    auto respostas = std::make_shared<RespondeSim>();
    respostas_ = respostas.get();
    dlg::ScopedService escopoCaixas(respostas);
    dlg::ScopedFileDialogService escopoArquivos(std::make_shared<CancelaArquivos>());

    auto janela = ui::New<host::frm_principal>(host::CrieDisplayCadastros());
    janela->Show();

    // The entries, as the window lists them; the report centre's families
    // are entries of their own.
    std::vector<ui::CommandButton*> botoes;
    for (const auto* grupo : {&janela->botoes, &janela->botoesMovimento, &janela->botoesRelatorio})
        for (const auto& b : *grupo) botoes.push_back(b.get());
    const char* const filtro = std::getenv("VARREDURA_TELAS");  // a part of a caption, to sweep one screen
    size_t varridas = 0;
    std::vector<std::string> semTela;
    auto varre = [&](const std::string& nome, const std::function<void()>& abre) {
        if (filtro && nome.find(filtro) == std::string::npos) return;
        const auto t0 = std::chrono::steady_clock::now();
        if (VarreEntrada(nome, abre))
            ++varridas;
        else
            semTela.push_back(nome);
        std::cout << "[varredura] " << nome << ": "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() << " s" << std::endl;
    };
    for (ui::CommandButton* b : botoes) varre(b->Caption(), [b] { ui::user::Click(*b); });

    ui::Form* central = AbreCentralRelatorios(*janela);
    ASSERT_NE(central, nullptr);
    const auto familias = FamiliasDaCentral(*central);
    EXPECT_FALSE(familias.empty());
    for (ui::CommandButton* b : familias)
        varre("Central de Relatórios - " + b->Name(), [b] { ui::user::Click(*b); });
    central->Unload();

    size_t caixas = 0;
    for (const auto& [t, n] : caixasVistas_) caixas += n;
    std::cout << "[varredura] telas: " << varridas << ", caixas: " << caixas << ", entradas: "
              << EntradasHostis().size() << ", digitações: " << digitadas_ << ", ações: " << acoes_ << ", tempo: "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() << " s"
              << std::endl;
    for (const auto& n : semTela) std::cout << "[varredura] sem tela: " << n << std::endl;

    // Each finding once; the unknown ones fail, in the form of the list above.
    std::set<std::string> vistos;
    for (const Achado& a : achados_) {
        if (EhConhecido(a) || !vistos.insert(a.Texto()).second) continue;
        ADD_FAILURE() << "achado: " << a.Texto();
    }
    janela->Unload();
}

} // namespace
