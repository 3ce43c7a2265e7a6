// The store check: every test program of the deliverables runs again on a
// database where each store row has a twin in a ghost store (the store's
// number made negative) with the same codes, the way a store database holds the
// other stores' rows once they are replicated. The twins are made by the
// server as rows go in (from the fixture or from the system) and are hidden
// from the fixture's own session, so every test sees the data it wrote;
// the system's sessions see them, and the first time a statement of the
// system reads, changes or deletes a ghost row of a table the server logs
// the statement's text with the table (verifica_lojas.sql). A statement that
// names its store in its condition, and in its joins, never reaches a ghost
// row: the store's own equality is evaluated before the watch. So every
// statement logged is one that would count, change or delete another store's
// rows, unless it is one of those that span several stores on purpose
// (core/VariasLojas.h), which carry their entry's mark.

#include <core/VariasLojas.h>

#include <testsupport/TestDatabase.h>

#include <ado/Ado.h>
#include <rt/Convert.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using testsupport::TestDatabase;
namespace fs = std::filesystem;

// Statements the check flags whose mends are still under way; each entry
// names its table, a piece of the statement's text and who mends it. This
// list only shrinks: a finding matched here is printed, not failed.
struct AindaEmAberto {
    std::string_view tabela;
    std::string_view trecho;
    std::string_view quem;
};
const std::vector<AindaEmAberto> kAindaEmAberto = {
};

// Statements a test sends itself through the data access, as another
// station would (a lock held, a row another station removes): not the
// system's. Each holds only in the test program it names (and so for every
// test of that program), never for the system's own statement of the same
// text in another program.
struct DoTeste {
    std::string_view tabela;
    std::string_view trecho;
    std::string_view programa;
};
const std::vector<DoTeste> kDosTestes = {
    {"curva_abcd_tmp", "curva_abcd_tmp WHERE codigo_do_produto = 'OUTRA'", "Jarnel_compras_tests"},
    {"estoque", "UPDATE estoque SET quantidade = 3 WHERE codigo_do_produto = 'P1'", "Jarnel_estoque_tests"},
    // The inventory closing's test refuses its second accounting line by a
    // trigger of its own that counts the lines: the count is the test's.
    {"tb_movimento_conta_contabil", "INSERT INTO tb_movimento_conta_contabil (fk_movimento_contabil, fk_conta_contabil,",
     "Jarnel_estoque_tests"},
    // The titles' loading members take the caller's condition; the screen
    // that calls them puts the store in it, these tests leave it out.
    {"", "FO.codigo AS codigopessoa, FO.razao_social AS nomepessoa", "Jarnel_financeiro_tests"},
    {"", "SELECT DP.*, CC.codigo AS codigopessoa", "Jarnel_financeiro_tests"},
};

// Whether `sql` over `tabela`, sent in `programa`, is one of the tests' own.
bool DoTesteDoPrograma(const std::string& programa, const std::string& tabela, const std::string& sql) {
    return std::any_of(kDosTestes.begin(), kDosTestes.end(), [&](const DoTeste& e) {
        return e.programa == programa && (e.tabela.empty() || e.tabela == tabela) &&
               sql.find(e.trecho) != std::string::npos;
    });
}

// Rows stored on purpose with no store (or store 0) in a table that gets
// twins: each with its table, a piece of the statement that stores it, the
// program (empty: any) and why. Any other such row is a fault: of the
// fixture when a test stores it, of the system when its own writer does.
struct SemLojaDeProposito {
    std::string_view tabela;
    std::string_view trecho;
    std::string_view programa;
    std::string_view porque;
};
const std::vector<SemLojaDeProposito> kSemLojaDeProposito = {
    {"estoque", "SELECT 0, '0', '0' WHERE NOT EXISTS", "",
     "the stock processing's lock, one row for the whole database, recreated when missing"},
    {"estoque", "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo) VALUES (0, '0', '0')", "",
     "the stock processing's lock, put back by the fixtures that empty the table"},
    {"conserta_estoque", "('P3', 1.5, '2024-06-05', NULL)", "Jarnel_estoque_tests",
     "a stock correction stored before corrections kept their company, to show it counts in every company"},
    {"movimento_lote", "(NULL, 'L', '55', '2026-02-01', '2026-06-30', 1, 8, 'E')", "Jarnel_relatorios_estoque_tests",
     "a lot written without its store, to show that the stock position still counts it as the store's"},
    {"tb_fechamento_contabil", "(4, NULL, '2024-12-31', false)", "Jarnel_estoque_tests",
     "an accounting closing with no company, to show that it blocks no store's inventory"},
    {"tb_fechamento_contabil", "(4, NULL, '2024-05-30', false)", "Jarnel_estoque_tests",
     "an accounting closing with no company, to show that its balances are no store's inventory's"},
    {"tb_fechamento_contabil", "(3, NULL, '2024-02-28', false)", "Holvex_estoque_tests",
     "an accounting closing with no company, to show that its balances open no store's inventory"},
    {"tb_fechamento_contabil", "VALUES (1, NULL, '2024-03-31', false)", "Holvex_estoque_tests",
     "an accounting closing with no company, to show that it keeps no store's inventory closed"},
};

// Statements that meet another store's rows only in a join on a key of the
// whole database (a seal, a movement line's key) that the planner makes by
// reading the other table whole: the watch sees the twins go by although
// the join takes none of them. Each one read and found sound.
const std::vector<AindaEmAberto> kPorChaveDaBase = {
    {"", "LC.pk_lacre AS identificador", "the seals' list: a seal's service rows by the seal's key"},
    {"movimento_orcamento", "WHEN 'T' THEN AEE.pk_acerto_endereco_estoque",
     "the stock-address movements report: the quote line by its key, the movement of the store"},
    {"movimento_orcamento", "SUM(COALESCE(CASE MEE.tipo_movimentacao",
     "the stock-address movements report: the quote line by its key, the movement of the store"},
};

// The tables of the core's own log of changes to send (every store's), which
// no store statement reads by code.
const std::vector<std::string_view> kForaDaVerificacao = {"replicacao", "replicacao_cadastros"};

// The test programs of the deliverables above the core: their names begin
// with the library's.
bool ProgramaDaVerificacao(const std::string& nome) {
    static const std::vector<std::string_view> bibliotecas = {"Jarnel_", "Lorvan_", "Gastiq_", "Mirtox_",
                                                              "Fenrow_", "Holvex_", "Pravik_", "Nubrel_"};
    if (!nome.ends_with("_tests")) return false;
    return std::any_of(bibliotecas.begin(), bibliotecas.end(), [&](auto b) { return nome.starts_with(b); });
}

std::string LeArquivo(const fs::path& caminho, std::streamoff desde = 0) {
    std::ifstream in(caminho, std::ios::binary);
    in.seekg(desde);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string ListaSql(const std::vector<std::string>& nomes) {
    std::string lista = "ARRAY[";
    for (std::size_t i = 0; i < nomes.size(); ++i) lista += (i ? ", " : "") + TestDatabase::Literal(nomes[i]);
    return lista + "]::text[]";
}

// The statement with its numbers and texts left out, to group the same
// statement of several calls.
std::string Forma(std::string_view sql) {
    std::string out;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\'') {
            std::size_t j = i + 1;
            while (j < sql.size() && !(sql[j] == '\'' && (j + 1 >= sql.size() || sql[j + 1] != '\''))) j += sql[j] == '\'' ? 2 : 1;
            out += "?";
            i = j;
        } else if (std::isdigit(static_cast<unsigned char>(c)) &&
                   (out.empty() || !(std::isalnum(static_cast<unsigned char>(out.back())) || out.back() == '_'))) {
            while (i + 1 < sql.size() && (std::isdigit(static_cast<unsigned char>(sql[i + 1])) || sql[i + 1] == '.')) ++i;
            out += "?";
        } else {
            out += c;
        }
    }
    return out;
}

struct Programa {
    std::string nome;
    fs::path saida;
    pid_t pid = 0;
    int estado = 0;
};

// Runs the programs, a few at a time, each with the check's database to
// clone, and waits for all.
void Executa(std::vector<Programa>& programas, const fs::path& pasta, const std::string& modelo, int juntos,
             const fs::path& saidas) {
    // The programs' pictures and other files go to a folder of the check's
    // own, so a program of the ordinary run never reads a file this run of
    // it is writing.
    std::vector<std::string> ambiente;
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("PGTEST_MODELO=") && !std::string_view(*e).starts_with("PGTEST_AJUSTES=") &&
            !std::string_view(*e).starts_with("PROJECT_BINARY_DIR="))
            ambiente.emplace_back(*e);
    ambiente.push_back("PGTEST_MODELO=" + modelo);
    // Joins by nested loops: a join on a key of the whole database then
    // looks the other side up by its key (where it has an index) and never
    // meets a twin, where a hash or merge join reads every row of the other
    // table and would show the watch every twin of it.
    ambiente.push_back("PGTEST_AJUSTES=enable_hashjoin=off;enable_mergejoin=off");
    ambiente.push_back("PROJECT_BINARY_DIR=" + saidas.string());
    std::vector<char*> env;
    for (auto& e : ambiente) env.push_back(e.data());
    env.push_back(nullptr);

    std::size_t proximo = 0, rodando = 0;
    std::map<pid_t, Programa*> porPid;
    while (proximo < programas.size() || rodando > 0) {
        while (proximo < programas.size() && rodando < static_cast<std::size_t>(juntos)) {
            Programa& p = programas[proximo++];
            const std::string exe = (pasta / p.nome).string();
            const std::string saida = p.saida.string();
            posix_spawn_file_actions_t acoes;
            posix_spawn_file_actions_init(&acoes);
            posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            posix_spawn_file_actions_adddup2(&acoes, 1, 2);
            posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
            std::string cor = "--gtest_color=no";
            char* argv[] = {const_cast<char*>(exe.c_str()), cor.data(), nullptr};
            if (posix_spawn(&p.pid, exe.c_str(), &acoes, nullptr, argv, env.data()) == 0) {
                porPid[p.pid] = &p;
                ++rodando;
            } else {
                p.estado = -1;
            }
            posix_spawn_file_actions_destroy(&acoes);
        }
        int estado = 0;
        const pid_t fim = ::waitpid(-1, &estado, 0);
        if (fim <= 0) break;
        auto it = porPid.find(fim);
        if (it == porPid.end()) continue;
        it->second->estado = estado;
        --rodando;
    }
}

// Puts the watch on the store tables of `banco` (its connection is left
// open): the tables that got twins, and those that could not (a key unique
// without the store) with why.
struct Cobertura {
    int comGemea = 0;
    std::vector<std::string> semGemea;
};
Cobertura PoeAVigia(TestDatabase& banco) {
    banco.Exec(LeArquivo(VERIFICA_LOJAS_SQL));
    std::vector<std::string> fora;
    for (const auto& c : CadastrosCompartilhados()) fora.emplace_back(c.tabela);
    for (auto t : kForaDaVerificacao) fora.emplace_back(t);
    Cobertura c;
    for (const auto& linha : banco.Query("SELECT tabela, situacao FROM verifica_lojas.instala(" + ListaSql(fora) + ")")) {
        if (linha[1]->starts_with("gêmea"))
            ++c.comGemea;
        else if (!linha[1]->starts_with("compartilhada"))
            c.semGemea.push_back(*linha[0] + " (" + *linha[1] + ")");
    }
    return c;
}

// One line the watch wrote to the server log: a statement that reached a
// twin, a twin that could not be made, or a row stored with no store.
struct LinhaDaVigia {
    enum Tipo { Alcancou, GemeaFalhou, SemLoja } tipo;
    std::string banco, tabela, sessao, sql;
};

// The watch's lines of the server log written after `desde`.
std::vector<LinhaDaVigia> LeVigia(const fs::path& log, std::streamoff desde) {
    static const std::pair<std::string_view, LinhaDaVigia::Tipo> marcas[] = {
        {"verifica_lojas|", LinhaDaVigia::Alcancou},
        {"verifica_lojas_falha|", LinhaDaVigia::GemeaFalhou},
        {"verifica_lojas_sem_loja|", LinhaDaVigia::SemLoja},
    };
    std::vector<LinhaDaVigia> out;
    std::istringstream linhas(LeArquivo(log, desde));
    for (std::string l; std::getline(linhas, l);) {
        for (const auto& [marca, tipo] : marcas) {
            const std::size_t at = l.find(marca);
            if (at == std::string::npos) continue;
            // banco|tabela|[sessão|]instrução: the statement, last, may hold bars itself.
            std::vector<std::string> campos;
            std::size_t de = at + marca.size();
            const int antesDaInstrucao = tipo == LinhaDaVigia::SemLoja ? 3 : 2;
            for (int i = 0; i < antesDaInstrucao; ++i) {
                const std::size_t bar = l.find('|', de);
                if (bar == std::string::npos) break;
                campos.push_back(l.substr(de, bar - de));
                de = bar + 1;
            }
            if (static_cast<int>(campos.size()) < antesDaInstrucao) break;
            LinhaDaVigia linha{tipo, campos[0], campos[1], {}, l.substr(de)};
            if (tipo == LinhaDaVigia::SemLoja) linha.sessao = campos[2];
            out.push_back(std::move(linha));
            break;
        }
    }
    return out;
}

// The statements of `banco` that reached a twin after `desde`: table|statement.
std::vector<std::string> LinhasDaVigia(const fs::path& log, std::streamoff desde, const std::string& banco) {
    std::vector<std::string> out;
    for (const auto& l : LeVigia(log, desde))
        if (l.tipo == LinhaDaVigia::Alcancou && l.banco == banco) out.push_back(l.tabela + "|" + l.sql);
    return out;
}

std::streamoff TamanhoDoLog(const fs::path& log) {
    return fs::exists(log) ? static_cast<std::streamoff>(fs::file_size(log)) : 0;
}

// The CPUs this process may run on, as nproc counts them: its affinity, not
// the machine's (a run under taskset or in a container given two CPUs of
// fifteen has two). At least one.
int CpusDaExecucao() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (::sched_getaffinity(0, sizeof cpus, &cpus) == 0) return std::max(1, CPU_COUNT(&cpus));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

struct Achado {
    std::string tabela, forma, exemplo;
    std::set<std::string> programas;
};

// The rows stored with no store, grouped by table and by who stored them
// (the fixture's session or another), with one statement each, leaving out
// those listed
// in `deProposito`. `programaDe` names the program of a database (empty:
// not one of this run's).
struct SemLojaAchada {
    std::string tabela;
    bool peloTeste = false;
    std::string exemplo;
    std::set<std::string> programas;
};
std::map<std::string, SemLojaAchada> LinhasSemLoja(const std::vector<LinhaDaVigia>& linhas,
                                                   const std::function<std::string(const std::string&)>& programaDe,
                                                   const std::vector<SemLojaDeProposito>& deProposito) {
    std::map<std::string, SemLojaAchada> out;
    for (const auto& l : linhas) {
        if (l.tipo != LinhaDaVigia::SemLoja) continue;
        const std::string programa = programaDe(l.banco);
        if (programa.empty()) continue;
        if (std::any_of(deProposito.begin(), deProposito.end(), [&](const SemLojaDeProposito& e) {
                return e.tabela == l.tabela && (e.programa.empty() || e.programa == programa) &&
                       l.sql.find(e.trecho) != std::string::npos;
            }))
            continue;
        const bool peloTeste = l.sessao == "testsupport";
        SemLojaAchada& achada = out[l.tabela + "|" + (peloTeste ? "t" : "s")];
        if (achada.exemplo.empty()) achada = {l.tabela, peloTeste, l.sql, {}};
        achada.programas.insert(programa);
    }
    return out;
}

std::string DescreveSemLoja(const std::map<std::string, SemLojaAchada>& achadas) {
    std::string out;
    for (const auto& [_, a] : achadas) {
        std::string quem;
        for (const auto& p : a.programas) quem += (quem.empty() ? "" : ", ") + p;
        // The statement from where it stores the row (a fixture's text holds many).
        std::string baixo = a.exemplo;
        std::transform(baixo.begin(), baixo.end(), baixo.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::size_t at = baixo.find("insert into " + a.tabela);
        out += "\n* " + a.tabela +
               (a.peloTeste ? ", a fault of the test's fixture (" : ", by another session: the system or a test through it (") +
               quem + "):\n    " + a.exemplo.substr(at == std::string::npos ? 0 : at, 600) + "\n";
    }
    return out;
}

}  // namespace

TEST(VerificaLojas, NenhumaInstrucaoDoSistemaAlcancaAsLinhasDeOutraLoja) {
    auto& suite = TestDatabase::Suite();
    const fs::path log = TestDatabase::ClusterFact("PGTEST_LOG");
    ASSERT_FALSE(log.empty()) << "the cluster names no server log";

    // The check's database: the template with the watch on every store table.
    auto modelo = TestDatabase::Create("lojas");
    const Cobertura cobertura = PoeAVigia(*modelo);
    modelo->Disconnect();
    (void)suite;

    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path pasta = fs::temp_directory_path() / ("verifica-lojas-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    std::vector<Programa> programas;
    for (const auto& e : fs::directory_iterator(bin))
        if (ProgramaDaVerificacao(e.path().filename().string()))
            programas.push_back({e.path().filename().string(), pasta / (e.path().filename().string() + ".txt")});
    std::sort(programas.begin(), programas.end(), [](auto& a, auto& b) { return a.nome < b.nome; });
    ASSERT_FALSE(programas.empty()) << "no test program beside " << bin;

    const auto tamanhoAntes = TamanhoDoLog(log);
    const char* juntosEnv = std::getenv("VERIFICA_LOJAS_JUNTOS");
    const int juntos = juntosEnv && std::atoi(juntosEnv) > 0
                           ? std::atoi(juntosEnv)
                           : std::max(2, CpusDaExecucao() / 2);
    const auto inicio = std::chrono::steady_clock::now();
    fs::create_directories(pasta / "saidas");
    Executa(programas, bin, modelo->DatabaseName(), juntos, pasta / "saidas");
    const auto segundos =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - inicio).count();

    std::map<std::string, std::string> programaDoPid;
    std::string resumo;
    for (const auto& p : programas) {
        programaDoPid["_" + std::to_string(p.pid) + "_"] = p.nome;
        const std::string saida = LeArquivo(p.saida);
        const bool terminou = saida.find("[==========]") != std::string::npos;
        EXPECT_TRUE(terminou && WIFEXITED(p.estado))
            << p.nome << " did not run to its end on the check's database:\n"
            << saida.substr(saida.size() > 3000 ? saida.size() - 3000 : 0);
        std::istringstream linhas(saida);
        for (std::string l; std::getline(linhas, l);)
            if (l.starts_with("[  FAILED  ] ") && l.find(" tests, listed below") == std::string::npos &&
                l.find('(') != std::string::npos)
                resumo += "  " + p.nome + ": " + l.substr(13) + "\n";
    }

    const auto programaDe = [&](const std::string& banco) {
        for (const auto& [pid, nome] : programaDoPid)
            if (banco.find(pid) != std::string::npos) return nome;
        return std::string();  // another run's database
    };
    const auto vigia = LeVigia(log, tamanhoAntes);
    std::map<std::string, Achado> achados, emAberto;
    std::set<std::string> gemeasQueFalharam;
    for (const auto& l : vigia) {
        const std::string programa = programaDe(l.banco);
        if (programa.empty()) continue;
        if (l.tipo == LinhaDaVigia::GemeaFalhou) {
            gemeasQueFalharam.insert(l.tabela + ": " + l.sql);
            continue;
        }
        if (l.tipo != LinhaDaVigia::Alcancou || LeituraMarcada(l.sql)) continue;
        const auto& tabela = l.tabela;
        const auto& sql = l.sql;
        const auto casa = [&](const auto& e) {
            return (e.tabela.empty() || e.tabela == tabela) && sql.find(e.trecho) != std::string::npos;
        };
        if (DoTesteDoPrograma(programa, tabela, sql)) continue;
        if (std::any_of(kPorChaveDaBase.begin(), kPorChaveDaBase.end(), casa)) continue;
        const auto aberto = std::find_if(kAindaEmAberto.begin(), kAindaEmAberto.end(), casa);
        auto& grupo = aberto != kAindaEmAberto.end() ? emAberto : achados;
        Achado& achado = grupo[tabela + "|" + Forma(sql)];
        if (achado.exemplo.empty()) achado = {tabela, Forma(sql), sql, {}};
        achado.programas.insert(programa);
    }
    const auto semLoja = LinhasSemLoja(vigia, programaDe, kSemLojaDeProposito);

    std::printf("%zu programs in %lld s; %d store tables with twins\n", programas.size(),
                static_cast<long long>(segundos), cobertura.comGemea);
    if (!cobertura.semGemea.empty()) {
        std::printf("store tables without twins (a key unique without the store):\n");
        for (const auto& t : cobertura.semGemea) std::printf("  %s\n", t.c_str());
    }
    for (const auto& t : gemeasQueFalharam) std::printf("a twin not made: %s\n", t.c_str());
    if (!resumo.empty()) std::printf("tests failing on the check's database (ghost rows in view):\n%s", resumo.c_str());
    for (const auto& e : kAindaEmAberto)
        if (std::none_of(emAberto.begin(), emAberto.end(), [&](const auto& a) {
                return (e.tabela.empty() || e.tabela == a.second.tabela) &&
                       a.second.exemplo.find(e.trecho) != std::string::npos;
            }))
            std::printf("listed as still open but not found any more (take it off the list): %.*s (%.*s)\n",
                        static_cast<int>(e.trecho.size()), e.trecho.data(), static_cast<int>(e.quem.size()),
                        e.quem.data());
    for (const auto& [_, a] : emAberto)
        std::printf("still open (listed): %s in %s\n    %.600s\n", a.tabela.c_str(),
                    a.programas.begin()->c_str(), a.exemplo.c_str());

    std::string relato;
    for (const auto& [_, a] : achados) {
        std::string quem;
        for (const auto& p : a.programas) quem += (quem.empty() ? "" : ", ") + p;
        relato += "\n* " + a.tabela + " (" + quem + "):\n    " + a.exemplo.substr(0, 900) + "\n";
    }
    // A row with no store gets no twin: the statements over it would pass
    // unseen, so the fixture (or the writer) that stores one fails here.
    EXPECT_TRUE(semLoja.empty()) << semLoja.size()
                                 << " tables with rows stored with no store (or store 0), which get no twin and "
                                    "hide the statements over them from the check (store the store, or list a row "
                                    "stored so on purpose in kSemLojaDeProposito with why):"
                                 << DescreveSemLoja(semLoja);
    EXPECT_TRUE(achados.empty()) << achados.size()
                                 << " statements of the system reached another store's rows "
                                    "(the ghost store's twin of the table named):"
                                 << relato;
    std::error_code ec;
    fs::remove_all(pasta, ec);
}

// The watch itself, on a statement of each kind sent through the system's
// data access: the fixture's store-3 row gets its twins, which the fixture
// never sees; a statement without the store is logged with its table, one
// that names the store (or a join that carries it) is not, and a marked
// statement is told apart by its mark.
TEST(VerificaLojas, AVigiaAcusaSoAsInstrucoesQueAlcancamAOutraLoja) {
    const fs::path log = TestDatabase::ClusterFact("PGTEST_LOG");
    auto banco = TestDatabase::Create("vigia", 3);
    PoeAVigia(*banco);
    banco->Exec("INSERT INTO estoque (empresa, codigo_do_produto, quantidade) VALUES (3, '10', 5);"
                "INSERT INTO movimento_cabecalho_orcamento (empresa, sequencia, numero_pedido) VALUES (3, 1, 7);"
                "INSERT INTO movimento_orcamento (empresa, numero_pedido, codigo_do_produto) VALUES (3, 7, '10')");
    EXPECT_EQ(banco->QueryValue("SELECT count(*) FROM estoque WHERE codigo_do_produto = '10'"), "1")
        << "the fixture sees a twin";
    ado::Connection sistema;
    sistema.Open(banco->OdbcConnectionString());
    EXPECT_EQ(rt::CStr(sistema.Execute("SELECT count(*) FROM estoque WHERE codigo_do_produto = '10'")->Fields()[0L].Value()), "3")
        << "the system's session does not see both twins";

    struct Caso {
        const char* sql;
        bool acusa;
    } casos[] = {
        {"SELECT quantidade FROM estoque WHERE codigo_do_produto = '10' AND empresa = 3", false},
        {"SELECT quantidade FROM estoque WHERE codigo_do_produto = '11'", false},  // no row of that code
        {"UPDATE estoque SET quantidade = 6 WHERE codigo_do_produto = '10'", true},
        {"SELECT c.numero_pedido FROM movimento_cabecalho_orcamento c JOIN movimento_orcamento i"
         " ON i.numero_pedido = c.numero_pedido AND i.empresa = c.empresa WHERE c.empresa = 3",
         false},
        {"SELECT c.numero_pedido FROM movimento_cabecalho_orcamento c JOIN movimento_orcamento i"
         " ON i.numero_pedido = c.numero_pedido WHERE c.empresa = 3",
         true},
        {"DELETE FROM movimento_orcamento WHERE numero_pedido = 7 AND empresa = 3", false},
    };
    for (const auto& c : casos) {
        const auto antes = TamanhoDoLog(log);
        sistema.Execute(c.sql);
        const auto linhas = LinhasDaVigia(log, antes, banco->DatabaseName());
        EXPECT_EQ(!linhas.empty(), c.acusa) << c.sql;
        if (c.acusa && !linhas.empty()) {
            EXPECT_NE(linhas.front().find(c.sql), std::string::npos) << linhas.front();
        }
    }
    const std::string marcada = MarcaVariasLojas(VariasLojas::MetaVendasAntigo) + "SELECT count(*) FROM estoque";
    const auto antes = TamanhoDoLog(log);
    sistema.Execute(marcada);
    const auto linhas = LinhasDaVigia(log, antes, banco->DatabaseName());
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_NE(LeituraMarcada(linhas.front()), nullptr) << linhas.front();
    EXPECT_EQ(LeituraMarcada("SELECT 1 /* varias_lojas:nenhuma */"), nullptr);
    sistema.Close();
}

// A statement that stops at its first row (LIMIT 1, EXISTS, min() and max()
// over an index, a cursor read one row at a time, a join that stops at its
// first match) meets a twin first whichever way the server walks: through
// the table, along an index forward or along it backward. Each shape without
// the store is caught, and with it is not. The plan is held to the way each
// case names, so that the case shows that walk and not another one.
TEST(VerificaLojas, AVigiaVeAInstrucaoQueParaNaPrimeiraLinha) {
    const fs::path log = TestDatabase::ClusterFact("PGTEST_LOG");
    auto banco = TestDatabase::Create("primeira", 3);
    PoeAVigia(*banco);
    banco->Exec("INSERT INTO movimento_cabecalho_orcamento (empresa, sequencia, numero_pedido) VALUES (3, 1, 7);"
                "INSERT INTO movimento_orcamento (empresa, numero_pedido, codigo_do_produto) VALUES (3, 7, '10')");
    ado::Connection sistema;
    sistema.Open(banco->OdbcConnectionString());
    const auto plano = [&](const std::string& sql) {
        std::string texto;
        for (auto rs = sistema.Execute("EXPLAIN " + sql); !rs->Eof(); rs->MoveNext())
            texto += rt::CStr(rs->Fields()[0L].Value()) + "\n";
        return texto;
    };

    // How the server walks movimento_orcamento: the plan line that shows it
    // and the settings that make it the one chosen (a few rows are read
    // whole otherwise). The index is the order number's.
    enum Caminho { Tabela, Indice, IndiceDeTras };
    struct ComoAnda {
        const char* ajustes;
        const char* noPlano;
        const char* ordem;  // the order that makes the server walk it that way
    };
    const ComoAnda como[] = {
        {"SET enable_seqscan = on; SET enable_indexscan = off; SET enable_bitmapscan = off", "Seq Scan on movimento_orcamento", ""},
        {"SET enable_seqscan = off; SET enable_indexscan = on; SET enable_bitmapscan = off",
         "Index Scan using movimento_orcamento_pedido_idx on movimento_orcamento", " ORDER BY i.numero_pedido"},
        {"SET enable_seqscan = off; SET enable_indexscan = on; SET enable_bitmapscan = off",
         "Index Scan Backward using movimento_orcamento_pedido_idx on movimento_orcamento",
         " ORDER BY i.numero_pedido DESC"},
    };
    // Each shape's statement: {loja} is the store's condition on the lines
    // (empty for the case without it), {ordem} the walk's order. The server
    // drops an order inside EXISTS and reads min() forward and max()
    // backward, so those shapes take only the walks they have.
    struct Forma {
        const char* nome;
        const char* sql;
        std::vector<Caminho> caminhos;
        bool cursor = false;
    };
    const Forma formas[] = {
        {"plain", "SELECT i.codigo_do_produto FROM movimento_orcamento i WHERE i.numero_pedido >= 7{loja}{ordem}",
         {Tabela, Indice, IndiceDeTras}},
        {"LIMIT 1", "SELECT i.codigo_do_produto FROM movimento_orcamento i WHERE i.numero_pedido >= 7{loja}{ordem} LIMIT 1",
         {Tabela, Indice, IndiceDeTras}},
        {"EXISTS", "SELECT EXISTS (SELECT 1 FROM movimento_orcamento i WHERE i.numero_pedido >= 7{loja})",
         {Tabela, Indice}},
        {"min()", "SELECT min(i.numero_pedido) FROM movimento_orcamento i WHERE i.numero_pedido >= 7{loja}",
         {Tabela, Indice}},
        {"max()", "SELECT max(i.numero_pedido) FROM movimento_orcamento i WHERE i.numero_pedido >= 7{loja}",
         {Tabela, IndiceDeTras}},
        {"cursor", "SELECT i.codigo_do_produto FROM movimento_orcamento i WHERE i.numero_pedido >= 7{loja}{ordem}",
         {Tabela, Indice, IndiceDeTras}, true},
        {"join", "SELECT c.sequencia FROM movimento_cabecalho_orcamento c WHERE c.empresa = 3 AND EXISTS "
                 "(SELECT 1 FROM movimento_orcamento i WHERE i.numero_pedido = c.numero_pedido{lojaJunta})",
         {Tabela, Indice}},
        {"join", "SELECT l.codigo_do_produto FROM movimento_cabecalho_orcamento c CROSS JOIN LATERAL (SELECT "
                 "i.codigo_do_produto FROM movimento_orcamento i WHERE i.numero_pedido >= c.numero_pedido{lojaJunta}"
                 "{ordem} LIMIT 1) l WHERE c.empresa = 3",
         {IndiceDeTras}},
    };
    const auto troca = [](std::string sql, const std::string& marca, const std::string& por) {
        for (std::size_t at; (at = sql.find(marca)) != std::string::npos;) sql.replace(at, marca.size(), por);
        return sql;
    };
    sistema.Execute("SET enable_hashjoin = off; SET enable_mergejoin = off");
    for (const auto& forma : formas) {
        for (const Caminho caminho : forma.caminhos) {
            for (const bool comLoja : {false, true}) {
                std::string sql = troca(forma.sql, "{loja}", comLoja ? " AND i.empresa = 3" : "");
                sql = troca(sql, "{lojaJunta}", comLoja ? " AND i.empresa = c.empresa" : "");
                sql = troca(sql, "{ordem}", como[caminho].ordem);
                const std::string caso = std::string(forma.nome) + " " +
                                         (caminho == Tabela ? "table" : caminho == Indice ? "index" : "index backward") +
                                         (comLoja ? " with the store" : " without it") + ": " + sql;
                sistema.Execute(como[caminho].ajustes);
                if (!comLoja) {
                    const std::string p = plano(sql);
                    EXPECT_NE(p.find(como[caminho].noPlano), std::string::npos) << caso << "\n" << p;
                }
                const auto antes = TamanhoDoLog(log);
                if (forma.cursor) {
                    sistema.BeginTrans();
                    sistema.Execute("DECLARE um CURSOR FOR " + sql);
                    sistema.Execute("FETCH 1 FROM um");
                    sistema.CommitTrans();
                } else {
                    sistema.Execute(sql);
                }
                const auto linhas = LinhasDaVigia(log, antes, banco->DatabaseName());
                EXPECT_EQ(!linhas.empty(), !comLoja) << caso;
                if (!linhas.empty()) {
                    EXPECT_TRUE(linhas.front().starts_with("movimento_orcamento|") &&
                                linhas.front().find(sql) != std::string::npos)
                        << caso << "\n" << linhas.front();
                }
            }
        }
    }
    sistema.Close();
}

// Twins of a row written again: the row removed in its store (its twins
// stay, as another store's rows would) and written again gets its two twins
// anew, the older ones cleared, so that a key unique with the store never
// collides and no twin is left over.
TEST(VerificaLojas, ALinhaEscritaDeNovoTrocaAsDuasGemeas) {
    const fs::path log = TestDatabase::ClusterFact("PGTEST_LOG");
    auto banco = TestDatabase::Create("denovo", 3);
    PoeAVigia(*banco);
    ado::Connection sistema;
    sistema.Open(banco->OdbcConnectionString());
    const auto antes = TamanhoDoLog(log);
    for (const char* quantidade : {"5", "6"}) {
        sistema.Execute("DELETE FROM estoque WHERE empresa = 3 AND codigo_do_produto = '10'");
        sistema.Execute(std::string("INSERT INTO estoque (empresa, codigo_do_produto, quantidade) VALUES (3, '10', ") +
                        quantidade + ")");
    }
    const auto gemeas = sistema.Execute(
        "SELECT string_agg(empresa || ':' || quantidade::int, ' ' ORDER BY empresa) FROM estoque"
        " WHERE codigo_do_produto = '10'");
    EXPECT_EQ(rt::CStr(gemeas->Fields()[0L].Value()), "-1003:6 -3:6 3:6");
    for (const auto& l : LeVigia(log, antes)) {
        EXPECT_FALSE(l.banco == banco->DatabaseName() && l.tipo == LinhaDaVigia::GemeaFalhou) << l.tabela << ": " << l.sql;
    }
    sistema.Close();
}

// A row a test stores with no store (or store 0) in a table that gets twins
// has none, and the statements over it pass unseen: the check names it as
// the fixture's fault, with its table and program; one the system stores so
// is the system's; one listed as stored so on purpose is left out.
TEST(VerificaLojas, ALinhaSemLojaDoTesteEFaltaDaPreparacao) {
    const fs::path log = TestDatabase::ClusterFact("PGTEST_LOG");
    auto banco = TestDatabase::Create("semloja", 3);
    PoeAVigia(*banco);
    const auto antes = TamanhoDoLog(log);
    banco->Exec("INSERT INTO estoque (empresa, codigo_do_produto) VALUES (3, '10');"
                "INSERT INTO estoque (empresa, codigo_do_produto) VALUES (0, '12');"
                "INSERT INTO cadastro_fabricante (codigo, nome_fabricante) VALUES (5, 'Fabricante')");
    ado::Connection sistema;
    sistema.Open(banco->OdbcConnectionString());
    sistema.Execute("INSERT INTO movimento_cabecalho_orcamento (empresa, sequencia, numero_pedido) VALUES (0, 1, 7)");
    sistema.Execute("INSERT INTO estoque (empresa, codigo_do_produto) VALUES (0, '13')");
    sistema.Close();
    const auto programaDe = [&](const std::string& b) { return b == banco->DatabaseName() ? "P_tests" : ""; };
    const std::vector<SemLojaDeProposito> deProposito = {{"estoque", "VALUES (0, '13')", "P_tests", "para o teste"}};
    const auto achadas = LinhasSemLoja(LeVigia(log, antes), programaDe, deProposito);

    std::vector<std::string> vistas;
    for (const auto& [_, a] : achadas)
        vistas.push_back(a.tabela + (a.peloTeste ? " (test) " : " (system) ") + *a.programas.begin());
    EXPECT_EQ(vistas, (std::vector<std::string>{"cadastro_fabricante (test) P_tests", "estoque (test) P_tests",
                                                "movimento_cabecalho_orcamento (system) P_tests"}))
        << DescreveSemLoja(achadas);
    EXPECT_NE(DescreveSemLoja(achadas).find("VALUES (0, '12')"), std::string::npos) << DescreveSemLoja(achadas);
}

// A test's own statement is excused only in the program that sends it: the
// titles' loading members with a condition lacking the store pass in their
// mapper's tests, and are the system's anywhere else (the screens that call
// them).
TEST(VerificaLojas, AInstrucaoDoTesteSoValeNoSeuPrograma) {
    const std::string carga = "SELECT DP.*, CC.codigo AS codigopessoa FROM duplicata_receber DP";
    struct Caso {
        const char* programa;
        const char* tabela;
        std::string sql;
        bool doTeste;
    } casos[] = {
        {"Jarnel_financeiro_tests", "duplicata_receber", carga, true},
        {"Mirtox_financeiro_tests", "duplicata_receber", carga, false},
        {"Holvex_financeiro_tests", "duplicata_receber", carga, false},
        {"Jarnel_estoque_tests", "estoque", "UPDATE estoque SET quantidade = 3 WHERE codigo_do_produto = 'P1'", true},
        {"Jarnel_estoque_tests", "tb_item_inventario",
         "UPDATE estoque SET quantidade = 3 WHERE codigo_do_produto = 'P1'", false},
        {"Jarnel_compras_tests", "estoque", "UPDATE estoque SET quantidade = 3 WHERE codigo_do_produto = 'P1'", false},
    };
    for (const auto& c : casos) EXPECT_EQ(DoTesteDoPrograma(c.programa, c.tabela, c.sql), c.doTeste) << c.programa << ": " << c.sql;
}
