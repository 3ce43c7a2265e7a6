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
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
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
// system's.
const std::vector<AindaEmAberto> kDosTestes = {
    {"curva_abcd_tmp", "curva_abcd_tmp WHERE codigo_do_produto = 'OUTRA'", "cMapProdutoCurvaABCDTest"},
    {"estoque", "UPDATE estoque SET quantidade = 3 WHERE codigo_do_produto = 'P1'", "cMapEstoqueTest"},
    // The titles' loading members take the caller's condition; the screen
    // that calls them puts the store in it, these tests leave it out.
    {"", "FO.codigo AS codigopessoa, FO.razao_social AS nomepessoa", "cMapFinanceiroCargaTest"},
    {"", "SELECT DP.*, CC.codigo AS codigopessoa", "cMapFinanceiroCargaTest"},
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

// The watch's lines of the server log written after `desde` for `banco`: table|statement.
std::vector<std::string> LinhasDaVigia(const fs::path& log, std::streamoff desde, const std::string& banco) {
    std::vector<std::string> out;
    std::istringstream linhas(LeArquivo(log, desde));
    const std::string marca = "verifica_lojas|" + banco + "|";
    for (std::string l; std::getline(linhas, l);)
        if (const auto at = l.find(marca); at != std::string::npos) out.push_back(l.substr(at + marca.size()));
    return out;
}

std::streamoff TamanhoDoLog(const fs::path& log) {
    return fs::exists(log) ? static_cast<std::streamoff>(fs::file_size(log)) : 0;
}

struct Achado {
    std::string tabela, forma, exemplo;
    std::set<std::string> programas;
};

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
                           : std::max(2, static_cast<int>(std::thread::hardware_concurrency()) / 2);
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

    std::map<std::string, Achado> achados, emAberto;
    std::set<std::string> gemeasQueFalharam;
    std::istringstream linhas(LeArquivo(log, tamanhoAntes));
    for (std::string l; std::getline(linhas, l);) {
        const bool falha = l.find("verifica_lojas_falha|") != std::string::npos;
        const std::size_t at = falha ? l.find("verifica_lojas_falha|") : l.find("verifica_lojas|");
        if (at == std::string::npos) continue;
        std::string resto = l.substr(at + (falha ? 21 : 15));
        const std::size_t a = resto.find('|');
        const std::size_t b = a == std::string::npos ? a : resto.find('|', a + 1);
        if (b == std::string::npos) continue;
        const std::string banco = resto.substr(0, a), tabela = resto.substr(a + 1, b - a - 1), sql = resto.substr(b + 1);
        std::string programa;
        for (const auto& [pid, nome] : programaDoPid)
            if (banco.find(pid) != std::string::npos) programa = nome;
        if (programa.empty()) continue;  // another run's database
        if (falha) {
            gemeasQueFalharam.insert(tabela + ": " + sql);
            continue;
        }
        if (LeituraMarcada(sql)) continue;
        const auto casa = [&](const AindaEmAberto& e) {
            return (e.tabela.empty() || e.tabela == tabela) && sql.find(e.trecho) != std::string::npos;
        };
        if (std::any_of(kDosTestes.begin(), kDosTestes.end(), casa)) continue;
        if (std::any_of(kPorChaveDaBase.begin(), kPorChaveDaBase.end(), casa)) continue;
        const auto aberto = std::find_if(kAindaEmAberto.begin(), kAindaEmAberto.end(), casa);
        auto& grupo = aberto != kAindaEmAberto.end() ? emAberto : achados;
        Achado& achado = grupo[tabela + "|" + Forma(sql)];
        if (achado.exemplo.empty()) achado = {tabela, Forma(sql), sql, {}};
        achado.programas.insert(programa);
    }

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
    EXPECT_TRUE(achados.empty()) << achados.size()
                                 << " statements of the system reached another store's rows "
                                    "(the ghost store's twin of the table named):"
                                 << relato;
    std::error_code ec;
    fs::remove_all(pasta, ec);
}

// The watch itself, on a statement of each kind sent through the system's
// data access: the fixture's store-3 row gets its twin, which the fixture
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
    EXPECT_EQ(rt::CStr(sistema.Execute("SELECT count(*) FROM estoque WHERE codigo_do_produto = '10'")->Fields()[0L].Value()), "2")
        << "the system's session does not see the twin";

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
        if (c.acusa && !linhas.empty()) EXPECT_NE(linhas.front().find(c.sql), std::string::npos) << linhas.front();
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
