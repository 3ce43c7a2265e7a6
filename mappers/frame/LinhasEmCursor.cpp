#include <mappers/frame/LinhasEmCursor.h>

#include <core/cDPDadosConexao.h>
#include <core/cGerentePrpsCompartilhadas.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Error.h>

namespace {

constexpr const char* kCursor = "linhas_relatorio";
// The session names itself after the cursor from its start, so whoever
// looks at the server's sessions (an administrator, a test ending one) tells
// a report's stream from the host's work whatever statement it ran last; the
// name is part of the connection text, so an idle session kept for reuse
// serves report cursors only and never lends the name to the host.
constexpr const char* kNomeDaSessao = ";pqopt={application_name=linhas_relatorio}";
constexpr int kSemLinhas = ado::adCmdText | ado::adExecuteNoRecords;

// What the reader is told when the rows stop coming: where it stopped, and
// why. A lost connection says so in words of its own, for the error
// report keeps the driver's lost-connection texts silent (the host's
// connection takes them up), and this one is the report's alone.
rt::Error Interrompida(const rt::Error& e, int32_t linha, int32_t total) {
    const std::string& d = e.Description();
    const bool perdida = d.find("connection dead") != std::string::npos ||
                         d.find("Could not send Query") != std::string::npos ||
                         d.find("fechada ou é inválida") != std::string::npos;
    return rt::Error(e.Number(), "A leitura do relatório foi interrompida na linha " + std::to_string(linha) +
                                     " de " + std::to_string(total) + ": " +
                                     (perdida ? std::string("a conexão com o banco de dados foi perdida.") : d),
                     e.Source());
}

} // namespace

LinhasEmCursor::LinhasEmCursor(std::string_view sql, Preenche preenche, int32_t bloco, Adiante adiante)
    : preenche_(std::move(preenche)), adiante_(std::move(adiante)), tamanhoBloco_(bloco > 0 ? bloco : LinhasPorBloco()) {
    if (!LinhasFeitasAdiante()) adiante_.adiante = nullptr;  // the sums still see every row
    auto dados = cGerentePrpsCompartilhadas().DadosConexao();
    if (!dados) rt::Raise(rt::errnum::ObjectNotSet, "Dados de conexão não informados.");
    try {
        conexao_ = std::make_shared<ado::Connection>();
        conexao_->Open(dados->StringConexao() + kNomeDaSessao);
        conexao_->BeginTrans();
        conexao_->Execute("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY", nullptr, kSemLinhas);
        // A report's statement runs once per print: compiling it to machine
        // code, which the planner asks for on a large estimate, cost more than
        // it saved (seconds before the first row of a large report).
        conexao_->Execute("SET LOCAL jit = off", nullptr, kSemLinhas);
        // The count is the walk to the end of the result the server keeps
        // for the cursor: the statement runs once, not once more to count.
        const std::string texto(sql);
        conexao_->Execute(std::string("DECLARE ") + kCursor + " SCROLL CURSOR FOR " + texto, nullptr, kSemLinhas);
        long linhas = -1;
        conexao_->Execute(std::string("MOVE FORWARD ALL IN ") + kCursor, &linhas, kSemLinhas);
        if (linhas < 0) {
            auto contagem = conexao_->Execute("SELECT count(*) FROM (" + texto + ") AS linhas");
            linhas = rt::CLng(contagem->Fields().Item(0L).Value());
            contagem->Close();
        }
        total_ = static_cast<int32_t>(linhas);
        conexao_->Execute(std::string("MOVE ABSOLUTE 0 IN ") + kCursor, nullptr, kSemLinhas);
        bloco_ = Busca();
        Adianta();
    } catch (...) {
        falhou_ = true;
        Encerra();
        throw;
    }
}

LinhasEmCursor::~LinhasEmCursor() { Encerra(); }

bool LinhasEmCursor::Bloco::Vazio() const { return dadas >= feitas.size() && (!rs || rs->Eof()); }

std::shared_ptr<LinhasEmCursor::Bloco> LinhasEmCursor::Busca() {
    auto b = std::make_shared<Bloco>();
    b->rs = conexao_->Execute("FETCH FORWARD " + std::to_string(tamanhoBloco_) + " FROM " + kCursor);
    if (adiante_.adiante) {
        b->feitas.reserve(static_cast<std::size_t>(tamanhoBloco_));
        try {
            for (; !b->rs->Eof(); b->rs->MoveNext()) {
                rt::ObjectPtr linha = adiante_.adiante(*b->rs);
                if (!linha) break;
                b->feitas.push_back(std::move(linha));
            }
        } catch (...) {
            // That row is made again on the reader's thread, which raises or
            // reports as the report always did.
        }
    }
    return b;
}

void LinhasEmCursor::Adianta() {
    pedidas_ += tamanhoBloco_;
    // The next block comes over while this one prints; only that thread
    // touches the connection until it is taken.
    if (pedidas_ < total_) seguinte_ = std::async(std::launch::async, [this] { return Busca(); });
}

rt::Variant LinhasEmCursor::Proxima() {
    if (falhou_ || dadas_ >= total_) return {};
    try {
        if (!bloco_ || bloco_->Vazio()) {
            if (bloco_) bloco_->rs->Close();
            bloco_.reset();
            if (seguinte_.valid()) {
                bloco_ = seguinte_.get();
                Adianta();
            }
        }
        if (!bloco_ || bloco_->Vazio())
            rt::Raise(rt::errnum::InvalidProcedureCall, "o resultado terminou antes das linhas contadas.");
        rt::ObjectPtr feita;
        if (bloco_->dadas < bloco_->feitas.size()) {
            feita = std::move(bloco_->feitas[bloco_->dadas++]);  // the block keeps no row it gave
        } else {
            feita = preenche_(*bloco_->rs);
            bloco_->rs->MoveNext();
        }
        if (adiante_.entrega) adiante_.entrega(feita);
        rt::Variant linha(std::move(feita));
        if (++dadas_ == total_) Encerra();  // the last row: the connection goes back at once
        return linha;
    } catch (const rt::Error& e) {
        falhou_ = true;
        Encerra();
        throw Interrompida(e, dadas_ + 1, total_);
    } catch (...) {
        falhou_ = true;
        Encerra();
        throw;
    }
}

void LinhasEmCursor::Encerra() noexcept {
    try {
        if (seguinte_.valid()) seguinte_.wait();
        seguinte_ = {};
    } catch (...) {
    }
    try {
        if (bloco_ && bloco_->rs) bloco_->rs->Close();
        bloco_.reset();
        if (conexao_) {
            // Read only: the end of the transaction only ends the cursor.
            if (!falhou_) conexao_->CommitTrans();
            conexao_->Close();
        }
    } catch (...) {
    }
    conexao_.reset();
}
